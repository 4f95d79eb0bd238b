#pragma once

#include "platform/data/database.h"

// The program's one connection: Database db = connec(dclcon("zerader2"));

namespace vardel {

struct Datastore {
    QString dataSource;
    QString connectionData;
};

/// Declares the default datastore: the build's data source, unless the installation names another, reached
/// with the credentials of whoever is logged on.
Datastore dclcon(const QString& dataSourceOfThisBuild);

/// Connects it. A failure is the fatal abort.
Database connec(const Datastore& datastore);

} // namespace vardel
