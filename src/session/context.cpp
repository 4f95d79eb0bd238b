#include "session/context.h"

#include "common/columns.h"
#include "platform/host/messages.h"
#include "platform/values/session_settings.h"
#include "session/lookups.h"

namespace vardel {
namespace {

using namespace col;

const QString ofWorkstation = "WITH (NOLOCK) WHERE [LogiWkSt] = ? ORDER BY [LogiWkSt] ";
const QString ofUser = "WITH (NOLOCK) WHERE [UsuaCod] = ? ORDER BY [UsuaCod] ";
const QString ofWindowsUser = QString("WITH (NOLOCK) ") + whereWindowsUser;

const auto windowsModeMark = selectFrom("P31272", "EMPRES", {Cod_empres},
                                        "WITH (NOLOCK) WHERE [Cod_empres] = 7 ORDER BY [Cod_empres] ");

const auto contextOfWorkstation =
    selectFrom("P04312", "LOGIN", {LogiWkSt, WkstUsua, SucuCod}, ofWorkstation, {LogiWkSt});
const auto contextUserName = selectFrom("P04313", "USUARI", {UsuaCod, UsuaNom}, ofUser, {UsuaCod});
const auto contextOfWindowsUser = selectFrom(
    "P04314", "USUARI", {UsuaWNom, UsuaCod, UsuaWkSt, UsuaNom, UsuaDefSuc}, ofWindowsUser, {UsuaWNom}, 100);
const auto branchName = selectFrom("P04315", "SUCU", {SucuCod, SucuNom},
                                   "WITH (NOLOCK) WHERE [SucuCod] = ? ORDER BY [SucuCod] ", {SucuCod});
const StatementDefinition lowestCompany{
    "P04316",
    "SELECT TOP 1 [Des_empres], [Cod_empres] FROM [EMPRES] WITH (NOLOCK) ORDER BY [Cod_empres] ",
    {},
    {Des_empres, Cod_empres},
    100};

const auto codeOfWorkstation = selectFrom("P04122", "LOGIN", {LogiWkSt, WkstUsua}, ofWorkstation, {LogiWkSt});
const auto codeOfWindowsUser =
    selectFrom("P04123", "USUARI", {UsuaWNom, UsuaCod}, ofWindowsUser, {UsuaWNom}, 100);
const auto currentUserName = selectFrom("P04124", "USUARI", {UsuaCod, UsuaNom}, ofUser, {UsuaCod});

const auto companyZero = selectFrom("P00072", "EMPRES", {Cod_empres, Des_empres},
                                    "WITH (NOLOCK) WHERE [Cod_empres] = 0 ORDER BY [Cod_empres] ");

Row lastOfWindowsUser(App& app, const StatementDefinition& definition)
{
    const std::vector<Row> rows = rowsOfWindowsUser(app, definition);
    return rows.empty() ? emptyRow(definition.columns) : rows.back();
}

SessionContext workstationContext(App& app)
{
    const QString workstation = thisWorkstation(app);
    const Row login = firstOrEmpty(app, contextOfWorkstation, {workstation});
    return {.userCode = login[WkstUsua].integer(),
            .userName = firstOrEmpty(app, contextUserName, {login[WkstUsua]})[UsuaNom].text(),
            .workstation = workstation,
            .branchCode = login[SucuCod].integer()};
}

SessionContext windowsUserContext(App& app)
{
    const Row user = lastOfWindowsUser(app, contextOfWindowsUser);
    return {.userCode = user[UsuaCod].integer(),
            .userName = user[UsuaNom].text(),
            .workstation = user[UsuaWkSt].text().left(LogiWkSt.width),
            .branchCode = user[UsuaDefSuc].integer()};
}

} // namespace

LoginMode ploginw(App& app)
{
    sessionSettings() = decimalComma;
    if (!app.db.first(windowsModeMark))
        return LoginMode::Workstation;
    messages().cancelRequested(); // There is nothing left to cancel, so the answer changes nothing.
    return LoginMode::WindowsUser;
}

SessionContext puspusu(App& app)
{
    SessionContext context =
        ploginw(app) == LoginMode::Workstation ? workstationContext(app) : windowsUserContext(app);
    context.branchName = firstOrEmpty(app, branchName, {context.branchCode})[SucuNom].text();
    context.companyTitle = firstOrEmpty(app, lowestCompany)[Des_empres].text();
    return context;
}

CurrentUser pgetusua(App& app)
{
    const int code = ploginw(app) == LoginMode::Workstation
                         ? firstOrEmpty(app, codeOfWorkstation, {thisWorkstation(app)})[WkstUsua].integer()
                         : lastOfWindowsUser(app, codeOfWindowsUser)[UsuaCod].integer();
    return {code, firstOrEmpty(app, currentUserName, {code})[UsuaNom].text()};
}

QString pgetnemp(App& app)
{
    sessionSettings() = decimalPoint;
    return firstOrEmpty(app, companyZero)[Des_empres].text();
}

} // namespace vardel
