#include "lib/widgets/icons.h"

#include "platform/values/error.h"
#include "support/printers.h"
#include "support/sandbox.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <gtest/gtest.h>

namespace vardel::test {
namespace {

class ImageList : public testing::Test {
protected:
    /// Loads a picture whose left `width` pixels of 16 have the colour; the rest is transparent.
    void load(const QString& key, QColor colour, int width = 16)
    {
        QImage picture{16, 16, QImage::Format_ARGB32};
        picture.fill(Qt::transparent);
        QPainter{&picture}.fillRect(0, 0, width, 16, colour);
        ASSERT_TRUE(picture.save(sandbox.path("picture.png")));
        list.loadimage(key, "PICTURE.PNG");
    }

    QImage shown(const QString& key) { return list.getimage(key).pixmap(16).toImage(); }

    Sandbox sandbox;
    imagelist list;
};

TEST_F(ImageList, ComposesAKeySplitAtItsFirstPointOnce)
{
    load("red", Qt::red);
    load("half.blue", Qt::blue, 8);
    EXPECT_EQ(list.smallicons().back().tag, "");
    EXPECT_FALSE(list.existsimage("red.half.blue"));

    const QImage composed = shown("red.half.blue");
    EXPECT_EQ(composed.pixelColor(2, 8), Qt::blue);
    EXPECT_EQ(composed.pixelColor(13, 8), Qt::red);
    EXPECT_EQ(list.smallicons().back().key, "red.half.blue");
    EXPECT_EQ(list.smallicons().back().tag, "tmp");

    const size_t count = list.smallicons().size();
    list.overlay("none", "red", "red.half.blue");
    EXPECT_EQ(shown("red.half.blue"), composed);
    EXPECT_EQ(list.smallicons().size(), count);
}

TEST_F(ImageList, WhatCannotBeHadAddsNothingAndShowsNone)
{
    load("red", Qt::red);
    const size_t count = list.smallicons().size();

    load("red", Qt::green);
    writeFile("broken.png", "no picture");
    list.loadimage("broken", "broken.png");
    list.loadimage("missing", "missing.png");
    for (const char* key : {"broken", "missing", "red.missing", "missing.red", ".", ""})
        EXPECT_EQ(shown(key), shown("none")) << key;

    EXPECT_EQ(list.smallicons().size(), count);
    EXPECT_EQ(shown("red").pixelColor(8, 8), Qt::red);
}

TEST(Icons, ReadThePublicListOnceItExists)
{
    oimagelist().reset();
    overlay("carpeta", "marca");
    EXPECT_THROW(getIcono("none"), Error);

    iniciarIconos();
    EXPECT_EQ(existeIcono("carpeta.marca"), 0);
    overlay(" carpeta ", " marca ");
    EXPECT_EQ(existeIcono("carpeta.marca  "), 1);

    array keys;
    int loaded = 0;
    int all = 0;
    getIconos(keys, loaded);
    EXPECT_EQ(keys.find("carpeta.marca"), 0);
    getIconos(keys, all, true);
    EXPECT_EQ(all, loaded + 1);
    EXPECT_EQ(keys.get(all), "carpeta.marca");
    EXPECT_EQ(keys.rows(), all + 1);
}

TEST(Icons, AnInchOfPixelsIs1440Twips)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    EXPECT_DOUBLE_EQ(convertPixelsToTwips(screen->logicalDotsPerInchX(), 0), 1440);
    EXPECT_DOUBLE_EQ(convertPixelsToTwips(screen->logicalDotsPerInchY() / 64, 1), 22.5);
}

} // namespace
} // namespace vardel::test
