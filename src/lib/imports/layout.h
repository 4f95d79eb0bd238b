#pragma once

#include "lib/arrays/array.h"

namespace vardel {

/// Loads a layout from its two files. Gives 1; or tells the user and gives 0, with the arrays as they were,
/// when a file is missing, unreadable or empty.
///
/// `baseName`.CSV holds up to 99 lines key;product, which become the two columns of `keys`.
/// `baseName`.TXT holds up to 999 lines "key",value,value,value,"text", which become columns 1 to 5 of
/// `items`; "**" is an empty cell. Column 6 gets the product of the last key with which the item's key
/// begins, and column 7 the note of a following line "**","note".
///
/// A blank line ends either file, and each array gets a closing row with 0 in column 1.
int xestruct(const QString& baseName, array& keys, array& items);

} // namespace vardel
