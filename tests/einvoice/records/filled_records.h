#pragma once

#include "einvoice/records/classes.h"

#include <QStringList>

namespace vardel::test {

/// Gives every member, to any depth, a value that the tax authority's schemas accept for its element, and
/// every collection two entries, but for a collection of a class that it is filling already, which holds
/// none. What is named in `leftOut`, as "Element" or as "Class/Element", stays empty.
void fill(records::xsdt& record, const QStringList& leftOut = {});

} // namespace vardel::test
