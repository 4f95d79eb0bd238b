#pragma once

#include "platform/forms/transactions/stored_rows.h"

namespace vardel {

/// Table SUCU, with the tables that refer to a branch.
TableDefinition branchTable();

} // namespace vardel
