#pragma once

#include "platform/tables/local_table.h"

// The library's own connection `xhandler`, beside the program's default one, which sends SQL as it is given.
// Until xconnect is first called the library is in table-file mode, and the routines that send SQL raise an
// Error. Their result codes are positive when the statement ran and negative when it failed.

namespace vardel {

/// True in table-file mode. xconnect ends that mode, whether it connects or not.
bool isdbf();

/// Connects to the data source and gives the handle: above 0 when connected, otherwise below 0.
/// A first failure is silent; when the second attempt fails too, the driver's text is shown.
int xconnect(const QString& dataSource = "rozavev");
/// Disconnects, and stays in pass-through mode.
void xdisconn();
/// Disconnects and goes back to table-file mode, as at the program's start.
void releaseXhandler();

int prepareSQL(const QString& statement);
/// Runs the statement or, when it is empty, the one last prepared. Its rows, when it is of a kind that gives
/// rows, become the work cursor.
int execSQL(const QString& statement = {});
/// The rows of a query as a table of their own, leaving the work cursor alone; nothing when it fails.
std::optional<LocalTable> queryTable(const QString& statement);

/// Begins a transaction that reads uncommitted rows, unless `readCommitted`. Failures are ignored.
void beginWork(bool readCommitted = false);
/// A failure is ignored.
void commitWork();

} // namespace vardel
