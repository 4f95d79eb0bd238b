#include "session/picture_folders.h"

#include "common/columns.h"
#include "platform/host/messages.h"
#include "platform/host/paths.h"
#include "platform/values/session_settings.h"
#include "platform/values/text.h"
#include "session/lookups.h"

#include <algorithm>
#include <array>

namespace vardel {
namespace {

using namespace col;

const auto workstationFolders =
    selectFrom("P19822", "LOGIN", {LogiWkSt, WkStFPerPa, WkStFProPa, WkstDGIPat, SucuCod},
               "WITH (NOLOCK) WHERE [LogiWkSt] = ? ORDER BY [LogiWkSt] ", {LogiWkSt});
const auto branchFolders = selectFrom("P19823", "SUCU", {SucuCod, SucuFPerPa, SucuFProPa, SucuDGIPat},
                                      "WITH (NOLOCK) WHERE [SucuCod] = ? ORDER BY [SucuCod] ", {SucuCod});

struct FileKind {
    const char* name;
    Column ofWorkstation;
    Column ofBranch;
};

constexpr std::array fileKinds{FileKind{"FOTOPER", WkStFPerPa, SucuFPerPa},
                               FileKind{"FOTOPRO", WkStFProPa, SucuFProPa},
                               FileKind{"EFACTUR", WkstDGIPat, SucuDGIPat}};

QString baseFolder(App& app, const FileKind& kind)
{
    const Row workstation = firstOrEmpty(app, workstationFolders, {thisWorkstation(app)});
    messages().cancelRequested(); // The lookup is too short to give up, so the answer changes nothing.
    if (workstation[kind.ofWorkstation].isEmpty() && workstation[SucuCod].integer() > 0)
        return firstOrEmpty(app, branchFolders, workstation)[kind.ofBranch].text();
    return workstation[kind.ofWorkstation].text();
}

} // namespace

QString ppathimag(App& app, const QString& kind)
{
    sessionSettings() = decimalPoint;
    const auto* known = std::find_if(fileKinds.begin(), fileKinds.end(),
                                     [&](const FileKind& each) { return kind == each.name; });
    QString folder = known == fileKinds.end() ? QString{} : trimBlanks(baseFolder(app, *known));
    if (!folder.endsWith(u'\\'))
        folder += u'\\';
    return folder + kind + u'\\';
}

BranchLogo pbscofs(App& app, int branchCode)
{
    const QString folder = ppathimag(app, "FOTOPRO");
    if (branchCode != 0) {
        for (const char* extension : {"bmp", "jpg", "gif"}) {
            const QString path = folder + QString("logo%1.%2").arg(branchCode).arg(extension);
            if (fileExists(path))
                return {true, path};
        }
    }
    return {false, folder + "none.bmp"};
}

} // namespace vardel
