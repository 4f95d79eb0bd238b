#pragma once

#include "platform/tables/export/extract.h"

class QPagedPaintDevice;

namespace vardel {

/// Prints one line for each row, on numbered pages that each begin with a heading line of field names.
/// Lines that are too wide get a smaller font, then a page turned on its side, and at last continue on
/// further pages; nothing is cut off. Raises an Error when the printer does not take the listing.
void printListing(const Extract& extract, QPagedPaintDevice& printer);

} // namespace vardel
