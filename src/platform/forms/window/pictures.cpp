#include "platform/forms/window/pictures.h"

#include "platform/host/desktop.h"
#include "platform/host/paths.h"

#include <QApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <map>
#include <memory>

namespace vardel {
namespace {

constexpr std::pair<const char*, const char*> likenesses[] = {
    {"confirma.bmp", "status/22/data-success"},
    {"cerrar.bmp", "actions/22/dialog-close"},
    {"renovar.bmp", "actions/22/view-refresh"},
    {"ayuda.bmp", "actions/22/question"},
    {"agregar.bmp", "actions/22/list-add"},
    {"eliminar.bmp", "actions/22/edit-delete"},
    {"modifica.bmp", "actions/22/document-edit"},
    {"ver.bmp", "actions/22/document-preview"},
    {"audito.bmp", "actions/22/view-history"},
    {"elegir.bmp", "actions/22/document-open"},
    {"imprimir.bmp", "actions/22/document-print"},
    {"mover.bmp", "actions/22/system-switch-user"},
    {"limpiar.bmp", "actions/22/edit-clear-all"},
    {"selecci1.bmp", "actions/22/view-list-details"},
    {"prompt.bmp", "actions/16/edit-find"},
    {"work.ico", "preferences/32/preferences-system-users"},
    {"trn.ico", "mimetypes/32/x-office-address-book"},
    {"lapiz.ico", "preferences/32/preferences-desktop-search"},
    {"adv.ico", "status/64/dialog-warning"},
};

/// A drawing of the icon theme, read once and drawn once at each size and mode that is asked of it. Qt's
/// own engine reads the file again for nearly every size and mode, and every screen asks for its buttons'.
class Drawing : public QIconEngine {
public:
    explicit Drawing(const QString& file) : m_kept(std::make_shared<Kept>(file)) {}

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        return m_kept->renderer.isValid() ? m_kept->renderer.defaultSize().scaled(size, Qt::KeepAspectRatio)
                                          : QSize{};
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap& drawn = m_kept->drawn[{size.width(), size.height(), mode}];
        if (drawn.isNull())
            drawn = draw(actualSize(size, mode, state), mode);
        return drawn;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1;
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }

    /// A file that is missing or no drawing makes no icon, as with Qt's own engine.
    bool isNull() override { return !m_kept->renderer.isValid(); }
    QIconEngine* clone() const override { return new Drawing(*this); }
    QString key() const override { return "drawing"; }

private:
    struct Kept {
        explicit Kept(const QString& file) : renderer(file) {}
        QSvgRenderer renderer;
        std::map<std::tuple<int, int, QIcon::Mode>, QPixmap> drawn;
    };

    QPixmap draw(const QSize& size, QIcon::Mode mode) const
    {
        if (size.isEmpty())
            return {};
        QImage image{size, QImage::Format_ARGB32_Premultiplied};
        image.fill(0);
        QPainter painter{&image};
        m_kept->renderer.render(&painter);
        painter.end();
        QPixmap drawn = QPixmap::fromImage(image);
        if (mode == QIcon::Normal)
            return drawn;
        // As the style shows a disabled or selected button's picture.
        QStyleOption option;
        option.palette = QGuiApplication::palette();
        const QPixmap styled = QApplication::style()->generatedIconPixmap(mode, drawn, &option);
        return styled.isNull() ? drawn : styled;
    }

    std::shared_ptr<Kept> m_kept;
};

/// The icon theme's likeness of a picture; null when it has none. Each is read only once.
QIcon likenessOf(const QString& name)
{
    for (const auto& [file, likeness] : likenesses) {
        if (name.compare(QLatin1String{file}, Qt::CaseInsensitive) != 0)
            continue;
        // Kept for the program's life, past the application object: pixmaps must not outlive it.
        static auto* const drawings = new std::map<const char*, QIcon>;
        const auto [kept, isNew] = drawings->try_emplace(likeness);
        if (isNew)
            kept->second = QIcon{new Drawing{themeIconFile(likeness)}};
        return kept->second;
    }
    return {};
}

} // namespace

QPixmap installedPicture(const QString& path)
{
    if (!fileExists(path))
        return {};
    QImageReader reader{hostPath(path)};
    reader.setDecideFormatFromContent(true);
    return QPixmap::fromImageReader(&reader);
}

QIcon iconNamed(const QString& name)
{
    if (const QPixmap picture = installedPicture(name); !picture.isNull())
        return picture;
    return likenessOf(name);
}

QIcon windowIconNamed(const QString& name)
{
    const QIcon icon = iconNamed(name);
    // A drawing has no sizes of its own, and the window would be given it at sizes that together exceed
    // what the X server takes.
    if (icon.isNull() || !icon.availableSizes().isEmpty())
        return icon;
    QIcon sized;
    for (const int size : {16, 32, 64})
        sized.addPixmap(icon.pixmap(size));
    return sized;
}

} // namespace vardel
