#include "session/lookups.h"

#include "common/columns.h"
#include "lib/system/user_name.h"
#include "platform/values/text.h"

namespace vardel {

QString thisWorkstation(const App& app)
{
    return padRight(app.identity.workstation, col::LogiWkSt.width);
}

QString chooseWorkstation(App& app)
{
    QString workstation = col::LogiWkSt.emptyValue().text();
    app.screens.wselpues(workstation);
    return workstation;
}

StatementDefinition leaveWorkstationsAs(const QString& name)
{
    return {name, "UPDATE [LOGIN] SET [WkstUsua]=0  WHERE [WkstUsua] = ?", {col::WkstUsua}};
}

Row firstOrEmpty(App& app, const StatementDefinition& definition, const Parameters& parameters)
{
    return app.db.first(definition, parameters).value_or(emptyRow(definition.columns));
}

std::vector<Row> rowsOfWindowsUser(App& app, const StatementDefinition& definition)
{
    const QString name = xgetusername(app.identity);
    if (isBlank(name))
        return {};
    return app.db.statement(definition).all({name});
}

} // namespace vardel
