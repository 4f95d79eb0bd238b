#pragma once

#include "platform/values/value.h"

#include <vector>

namespace vardel {

/// What a grid holds at the moment of an export.
struct GridSnapshot {
    struct Column {
        QString caption;
        ValueType type = ValueType::Text;
        /// Of a text or a number, whose sign and point count. It grows where a value needs more.
        int width = 0;
        int decimals = 0;
    };

    std::vector<Column> columns;
    /// In the order in which they were loaded, without those marked deleted.
    std::vector<std::vector<Value>> rows;
};

/// The field name for a caption: " Código " gives C_DIGO, and "1er Pago" X1ER_PAGO.
QString xvalatt(const QString& caption);

/// Makes the grid the work cursor, with its fields named after the captions, and hands it to xexport.
/// The cursor and the report definition are released afterwards, also when the export raises an Error.
void exportGrid(const GridSnapshot& grid, const QString& fileName, const QString& format);

} // namespace vardel
