#include "lib/widgets/icons.h"

#include "platform/values/error.h"
#include "platform/values/text.h"

#include <QGuiApplication>
#include <QScreen>

namespace vardel {
namespace {

imagelist& publicList()
{
    if (!oimagelist())
        throw Error("No se creó la lista de imágenes.");
    return *oimagelist();
}

} // namespace

const std::vector<KeyedImage>& getImageList()
{
    return publicList().smallicons();
}

void getIconos(array& keys, int& count, bool includeOverlays)
{
    const std::vector<KeyedImage>& images = getImageList();
    keys = array{static_cast<int>(images.size()) + 1, 1};
    count = 0;
    for (const KeyedImage& image : images) {
        if (includeOverlays || image.tag.isEmpty())
            keys.set(++count, 1, image.key);
    }
}

QIcon getIcono(const QString& key)
{
    return publicList().getimage(key);
}

int existeIcono(const QString& key)
{
    return publicList().existsimage(trimRight(key)) ? 1 : 0;
}

void overlay(const QString& background, const QString& foreground)
{
    const QString base = trimBlanks(background);
    const QString front = trimBlanks(foreground);
    if (oimagelist())
        oimagelist()->overlay(base, front, base + u'.' + front);
}

double convertPixelsToTwips(double pixels, int direction)
{
    constexpr double twipsPerInch = 1440;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return pixels * twipsPerInch /
           (direction == 0 ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY());
}

} // namespace vardel
