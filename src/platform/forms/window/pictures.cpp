#include "platform/forms/window/pictures.h"

#include "platform/host/desktop.h"
#include "platform/host/paths.h"

#include <QImageReader>

#include <map>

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

QString likenessOf(const QString& name)
{
    for (const auto& [file, likeness] : likenesses) {
        if (name.compare(QLatin1String{file}, Qt::CaseInsensitive) == 0)
            return themeIconFile(likeness);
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
    const QString likeness = likenessOf(name);
    return likeness.isEmpty() ? QIcon{} : QIcon{likeness};
}

QIcon windowIconNamed(const QString& name)
{
    if (const QPixmap picture = installedPicture(name); !picture.isNull())
        return picture;
    const QString likeness = likenessOf(name);
    if (likeness.isEmpty())
        return {};
    // A drawing has no sizes of its own, so a window would be given it at sizes that together exceed
    // what the X server takes, each drawn anew. Kept for the program's life, as each screen sets it again.
    static auto* const drawn = new std::map<QString, QIcon>;
    const auto [kept, isNew] = drawn->try_emplace(likeness);
    if (isNew) {
        const QIcon drawing{likeness};
        for (const int size : {16, 32, 64})
            kept->second.addPixmap(drawing.pixmap(size));
    }
    return kept->second;
}

} // namespace vardel
