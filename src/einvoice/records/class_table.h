#pragma once

#include "einvoice/records/metadata.h"
#include "einvoice/records/xsdt.h"

#include <vector>

namespace vardel::records {

/// Every record class.
std::span<const RecordClass* const> recordClasses();

/// A new record of the class of that name, whatever its case; null when there is no such class.
std::unique_ptr<xsdt> createRecord(const QString& className);

/// A GUID made from the class's name; for a list class, "I" and a number.
QString classKey(const RecordClass& recordClass);

/// One member of a record class.
struct MetadataRow {
    QString member;
    /// The key of the class.
    QString padre;
    /// For a collection of records, "sdt:" and their class.
    QString memberClass;
    bool isCollection = false;
    QString itemName;
    QString elementName;
    bool writtenWhenEmpty = false;
};

/// The metadata as one table, each class's rows in the order of its elements. List classes have no rows.
const std::vector<MetadataRow>& _sdtdata();

} // namespace vardel::records
