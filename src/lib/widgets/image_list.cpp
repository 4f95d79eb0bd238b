#include "lib/widgets/image_list.h"

#include "platform/host/paths.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace vardel {
namespace {

// Pictures are drawn on a grid of 16 and kept at twice that, to stay sharp on dense screens.
constexpr int gridSide = 16;
constexpr int pictureSide = 32;

template <typename Drawing>
QImage painted(Drawing draw)
{
    QImage picture{pictureSide, pictureSide, QImage::Format_ARGB32_Premultiplied};
    picture.fill(Qt::transparent);
    QPainter painter{&picture};
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setWindow(0, 0, gridSide, gridSide);
    draw(painter);
    painter.end();
    return picture;
}

/// The pictures one over the other, each as large as fits and centred.
QImage stacked(std::initializer_list<QImage> layers)
{
    return painted([&](QPainter& painter) {
        for (const QImage& layer : layers) {
            QRectF place{{}, QSizeF{layer.size()}.scaled(gridSide, gridSide, Qt::KeepAspectRatio)};
            place.moveCenter({gridSide / 2.0, gridSide / 2.0});
            painter.drawImage(place, layer);
        }
    });
}

QImage shape(QColor outline, QColor fill, const QList<QPointF>& corners)
{
    return painted([&](QPainter& painter) {
        painter.setPen(outline);
        painter.setBrush(fill);
        painter.drawPolygon(corners);
    });
}

QImage strokes(QColor colour, const QList<QLineF>& lines)
{
    return painted([&](QPainter& painter) {
        painter.setPen({colour, 2, Qt::SolidLine, Qt::RoundCap});
        painter.drawLines(lines);
    });
}

std::vector<KeyedImage> designedImages()
{
    // The last two keep to a corner, as they are meant to be drawn over the others.
    return {
        {"none", shape(0x909090, 0xd8d8d8, {{5.5, 5.5}, {10.5, 5.5}, {10.5, 10.5}, {5.5, 10.5}})},
        {"carpeta",
         shape(0xb8860b, 0xf6cf65, {{1.5, 2.5}, {6, 2.5}, {8, 4.5}, {14.5, 4.5}, {14.5, 13.5}, {1.5, 13.5}})},
        {"documento",
         shape(0x607080, 0xffffff, {{3.5, 1.5}, {9.5, 1.5}, {12.5, 4.5}, {12.5, 14.5}, {3.5, 14.5}})},
        {"marca", strokes(0x1e8e3e, {{8, 12, 10, 14.5}, {10, 14.5, 14.5, 8.5}})},
        {"cruz", strokes(0xd03030, {{9, 9, 14.5, 14.5}, {14.5, 9, 9, 14.5}})},
    };
}

} // namespace

std::vector<KeyedImage>& imagelist::images() const
{
    if (m_images.empty())
        m_images = designedImages();
    return m_images;
}

const KeyedImage* imagelist::find(const QString& key) const
{
    const auto found = std::find_if(images().begin(), images().end(),
                                    [&](const KeyedImage& image) { return image.key == key; });
    return found == images().end() ? nullptr : &*found;
}

void imagelist::loadimage(const QString& key, const QString& fileName)
{
    const QImage picture{hostPath(fileName)};
    if (!picture.isNull() && !existsimage(key))
        images().push_back({key, stacked({picture})});
}

void imagelist::overlay(const QString& base, const QString& front, const QString& newKey)
{
    const KeyedImage* below = find(base);
    const KeyedImage* above = find(front);
    if (below && above && !existsimage(newKey))
        images().push_back({newKey, stacked({below->picture, above->picture}), "tmp"});
}

QIcon imagelist::getimage(const QString& key)
{
    if (const qsizetype point = key.indexOf(u'.'); point >= 0)
        overlay(key.left(point), key.mid(point + 1), key);
    return QPixmap::fromImage(find(existsimage(key) ? key : "none")->picture);
}

std::shared_ptr<imagelist>& oimagelist()
{
    static std::shared_ptr<imagelist> list;
    return list;
}

void iniciarIconos()
{
    oimagelist() = std::make_shared<imagelist>();
}

} // namespace vardel
