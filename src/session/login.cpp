#include "session/login.h"

#include "common/columns.h"
#include "platform/host/messages.h"
#include "platform/values/text.h"
#include "session/context.h"
#include "session/lookups.h"

namespace vardel {
namespace {

using namespace col;

/// The locking read and the update that put a user's code into a workstation's row.
struct Occupation {
    Occupation(const QString& readName, const QString& updateName)
        : lock(selectFrom(readName, "LOGIN", {LogiWkSt, WkstUsua}, "WITH (UPDLOCK) WHERE [LogiWkSt] = ? ",
                          {LogiWkSt})),
          write(updateOf(updateName, "LOGIN", {WkstUsua}, {LogiWkSt}))
    {
    }

    StatementDefinition lock;
    StatementDefinition write;
};

const Occupation ofThisMachine{"P04162", "P04163"};
const StatementDefinition resetUser{
    "P04169", "UPDATE [USUARI] SET [UsuaWkSt]='', [UsuaDefSuc]=1  WHERE [UsuaCod] = ?", {UsuaCod}};
const StatementDefinition registerMachine{
    "P041610",
    "INSERT INTO [LOGIN] ([LogiWkSt], [WkStDesc], [WkstUsua], [SucuCod], [WKstModulo], [Cod_sector], "
    "[Cod_seccio], [WkstDTip], [WkstDNro], [RollNro], [WkstRemoto], [WkStFPerPa], [WkStFProPa], [RollSer], "
    "[WksSeNr], [ResPedi], [WkstDGIPat]) VALUES (?, ?, ?, ?, '', convert(int, 0), convert(int, 0), '', "
    "convert(int, 0), convert(int, 0), '', '', '', '', '', convert(int, 0), '')",
    {LogiWkSt, WkStDesc, WkstUsua, SucuCod}};

const auto lockWindowsUsers = selectFrom("P04164", "USUARI", {UsuaWNom, UsuaWkSt, UsuaCod},
                                         QString("WITH (UPDLOCK) ") + whereWindowsUser, {UsuaWNom});
const auto bindUser = updateOf("P04165", "USUARI", {UsuaWkSt}, {UsuaCod});
const auto leaveWorkstations = leaveWorkstationsAs("P04166");
const Occupation ofUsersWorkstation{"P04167", "P04168"};

constexpr int firstBranch = 1;

/// False when LOGIN has no such workstation.
bool occupy(App& app, const Occupation& occupation, const QString& workstation, int userCode)
{
    const std::optional<Row> row = app.db.first(occupation.lock, {workstation});
    if (row)
        app.db.execute(occupation.write, {userCode, (*row)[LogiWkSt]});
    return row.has_value();
}

void loginByWorkstation(App& app, int userCode)
{
    const QString workstation = thisWorkstation(app);
    if (occupy(app, ofThisMachine, workstation, userCode))
        return;
    app.db.execute(resetUser, {userCode});
    // A duplicate means that another program has just registered the machine, which serves as well.
    if (userCode > 0 && !isBlank(workstation))
        app.db.execute(registerMachine, {workstation, "DETECTADA POR ZELV", userCode, firstBranch});
}

QString askForWorkstation(App& app)
{
    messages().warn("Debe Seleccionar el nombre de su puesto Windows");
    return chooseWorkstation(app);
}

void loginByWindowsUser(App& app, int userCode)
{
    const std::vector<Row> users = rowsOfWindowsUser(app, lockWindowsUsers);
    if (users.empty()) {
        messages().warn("Usuario Windows no Encontrado");
        return;
    }
    QString workstation;
    for (const Row& user : users) {
        workstation = user[UsuaWkSt].isEmpty() ? askForWorkstation(app) : user[UsuaWkSt].text();
        app.db.execute(bindUser, {workstation, user[UsuaCod]});
    }
    app.db.execute(leaveWorkstations, {userCode});
    occupy(app, ofUsersWorkstation, workstation.left(LogiWkSt.width), userCode);
}

} // namespace

void plogin(App& app, int userCode)
{
    if (ploginw(app) == LoginMode::Workstation)
        loginByWorkstation(app, userCode);
    else
        loginByWindowsUser(app, userCode);
    app.db.commit();
}

} // namespace vardel
