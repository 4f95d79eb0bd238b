#include "session/bindings.h"

#include "common/columns.h"
#include "platform/values/session_settings.h"
#include "platform/values/text.h"
#include "session/lookups.h"

namespace vardel {
namespace {

using namespace col;

const StatementDefinition unbindUser{
    "P31282", "UPDATE [USUARI] SET [UsuaWkSt]=''  WHERE [UsuaCod] = ?", {UsuaCod}};
const auto leaveOnClearing = leaveWorkstationsAs("P31283");

const auto leaveOnMoving = leaveWorkstationsAs("P31292");
const auto bindUser = updateOf("P31293", "USUARI", {UsuaWkSt}, {UsuaCod});
const StatementDefinition freeWorkstation{
    "P31294", "UPDATE [LOGIN] SET [WkstUsua]=0  WHERE [LogiWkSt] = ?", {LogiWkSt}};

} // namespace

void pwlimpiar(App& app, int userCode)
{
    sessionSettings() = decimalComma;
    app.db.execute(unbindUser, {userCode});
    app.db.execute(leaveOnClearing, {userCode});
    app.db.commit();
}

void pwmover(App& app, int userCode)
{
    sessionSettings() = decimalComma;
    app.db.execute(leaveOnMoving, {userCode});
    // This step stands whatever is chosen. Holding its locks while the list is open would let two consoles
    // wait for each other without end.
    app.db.commit();
    if (const QString workstation = chooseWorkstation(app); !isBlank(workstation)) {
        app.db.execute(bindUser, {workstation, userCode});
        app.db.execute(freeWorkstation, {workstation});
    }
    app.db.commit();
}

} // namespace vardel
