#include "session/datastore.h"

#include "platform/host/settings.h"

namespace vardel {

Datastore dclcon(const QString& dataSourceOfThisBuild)
{
    return {settings::dataSource(dataSourceOfThisBuild), ";trusted_connection=yes;;"};
}

Database connec(const Datastore& datastore)
{
    return Database{"DSN=" + datastore.dataSource + datastore.connectionData};
}

} // namespace vardel
