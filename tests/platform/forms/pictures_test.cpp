/*
 * Compares icons found by picture file names, and icons handed out by a style, with the icons Qt
 * builds from the theme's own files. Both sides of a comparison go through drawn(), so the tests
 * judge rendered pixels and not how an icon is stored. Where two empty pictures would also match,
 * a test checks for null icons as well.
 */
#include "platform/forms/window/icons_on_demand_style.h"
#include "platform/forms/window/pictures.h"
#include "platform/host/desktop.h"

#include <QImage>

#include <gtest/gtest.h>

namespace vardel::test {
namespace {

QImage drawn(const QIcon& icon, int size, QIcon::Mode mode = QIcon::Normal)
{
    // QImage's comparison also takes the pixel format into account, so both pictures are brought
    // to one format first.
    return icon.pixmap(size, mode).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST(Pictures, ALikenessIsDrawnAsQtWouldDrawIt)
{
    const QIcon theirs{themeIconFile("status/22/data-success")};
    // A null icon here would let the loop compare with empty pictures, so the test stops at once.
    ASSERT_FALSE(theirs.isNull());
    const QIcon ours = iconNamed("Confirma.bmp");
    for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Selected})
        for (const int size : {16, 18, 22, 44})
            EXPECT_EQ(drawn(ours, size, mode), drawn(theirs, size, mode)) << size << " " << mode;
    EXPECT_TRUE(iconNamed("nada.bmp").isNull());

    // A window manager takes only a few sizes of a window's icon.
    const QIcon window = windowIconNamed("work.ico");
    EXPECT_EQ(window.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {64, 64}}));
    EXPECT_EQ(drawn(window, 32), drawn(QIcon{themeIconFile("preferences/32/preferences-system-users")}, 32));
}

TEST(Pictures, TheStylesIconsAreThoseOfTheStyleItStandsFor)
{
    IconsOnDemandStyle style;
    for (const QStyle::StandardPixmap which : {QStyle::SP_ToolBarHorizontalExtensionButton,
                                               QStyle::SP_MessageBoxWarning, QStyle::SP_DialogOkButton}) {
        const QIcon ours = style.standardIcon(which, nullptr, nullptr);
        const QIcon theirs = style.baseStyle()->standardIcon(which);
        // Two null icons draw the same empty picture, so their being null is compared on its own.
        EXPECT_EQ(ours.isNull(), theirs.isNull()) << which;
        EXPECT_EQ(ours.availableSizes(), theirs.availableSizes()) << which;
        EXPECT_EQ(drawn(ours, 16), drawn(theirs, 16)) << which;
    }
}

} // namespace
} // namespace vardel::test
