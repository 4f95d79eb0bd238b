/*
 * Keeps fields and records in memory, and an index and a storage in step with them where the table
 * has them. In append and setValue the steps that can refuse a value come first: it is fitted to
 * its field and its key is worked out, then the storage is told, and only then do the index and
 * the records change. Reading in order rests on following, which steps by index or by number, and
 * on skippingDeleted; first, next, order and select all go through these two.
 */
#include "platform/tables/local_table.h"

#include "platform/tables/table_index.h"
#include "platform/values/error.h"
#include "platform/values/text.h"

#include <algorithm>

namespace vardel {
namespace {

TableField fieldHolding(TableField field, const std::vector<TableRecord>& rows, std::size_t column)
{
    // Beyond this a text is kept at its own length, or one long value would widen every record.
    constexpr int widestFilledText = 254;

    field.name = asFieldName(field.name);
    int wholeWidth = std::max(field.width - (field.decimals > 0 ? field.decimals + 1 : 0), 1);
    for (const TableRecord& row : rows) {
        if (column >= row.size() || row[column].isNull())
            continue;
        const Value& value = row[column];
        // Once a field holds date-times it stays so, and a plain date in a later row does not turn
        // it back.
        if (field.type != 'T')
            field.type = value.typeLetter();
        if (value.type() == ValueType::Text) {
            wholeWidth = std::max<int>(wholeWidth, value.text().size());
        } else if (value.type() == ValueType::Number) {
            const Decimal& number = value.number();
            // A number below one still needs a place for its zero, and a negative one a place for
            // its sign.
            wholeWidth = std::max(wholeWidth, std::max(number.wholeDigits(), 1) + number.isNegative());
            field.decimals = std::max(field.decimals, number.decimals());
        }
    }
    field.width = wholeWidth + (field.decimals > 0 ? field.decimals + 1 : 0);
    if (field.type == 'C' && field.width > widestFilledText)
        field.type = 'M';
    return field;
}

} // namespace

LocalTable::LocalTable(std::vector<TableField> fields) : m_fields(std::move(fields))
{
    if (m_fields.empty())
        throw Error("Una tabla necesita al menos un campo.");
    for (TableField& field : m_fields)
        field = checkedField(field);
    // Comes after checkedField, which puts the names in capitals: only then do Total and TOTAL
    // count as the same, and the second becomes TOTAL2.
    makeNamesUnique(m_fields);
}

LocalTable LocalTable::grownToHold(std::vector<TableField> fields, const std::vector<TableRecord>& rows)
{
    // Each field is sized against all the rows before the first append, which fits every value to
    // its field.
    for (std::size_t column = 0; column < fields.size(); ++column)
        fields[column] = fieldHolding(fields[column], rows, column);
    LocalTable table{std::move(fields)};
    for (const TableRecord& row : rows)
        table.append(row);
    return table;
}

// These are defined here and not in the header because destroying m_index needs the complete
// TableIndex.
LocalTable::LocalTable(LocalTable&&) noexcept = default;
LocalTable& LocalTable::operator=(LocalTable&&) noexcept = default;
LocalTable::~LocalTable() = default;

std::optional<int> LocalTable::findField(const QString& name) const
{
    const QString wanted = upperCase(trimBlanks(name));
    for (int field = 0; field < fieldCount(); ++field) {
        if (m_fields[field].name == wanted)
            return field;
    }
    return std::nullopt;
}

int LocalTable::fieldIndex(const QString& name) const
{
    if (const auto field = findField(name))
        return *field;
    throw Error(QString("No existe el campo %1.").arg(trimBlanks(name)));
}

// Builds a second table first, so a bad field or a storage that refuses leaves this one as it was.
// The index can stay: records keep their numbers, earlier fields keep their places, and an
// expression ignores values beyond the fields it was made with.
void LocalTable::addField(const TableField& field)
{
    std::vector<TableField> fields = m_fields;
    fields.push_back(field);
    LocalTable changed{std::move(fields)};
    for (const Entry& old : m_records)
        changed.setDeleted(changed.append(old.values), old.deleted);
    if (m_storage)
        m_storage->restructure(changed);
    m_fields = std::move(changed.m_fields);
    m_records = std::move(changed.m_records);
}

const LocalTable::Entry& LocalTable::entry(int record) const
{
    if (record < 0 || record >= recordCount())
        throw Error("El registro está fuera de la tabla.");
    return m_records[record];
}

const TableRecord& LocalTable::record(int record) const
{
    return entry(record).values;
}

const Value& LocalTable::value(int record, int field) const
{
    if (field < 0 || field >= fieldCount())
        throw Error("El campo está fuera de la tabla.");
    return entry(record).values[field];
}

bool LocalTable::isDeleted(int record) const
{
    return entry(record).deleted;
}

TableRecord LocalTable::fitted(TableRecord values) const
{
    if (values.size() > m_fields.size())
        throw Error("El registro tiene más datos que campos la tabla.");
    values.resize(m_fields.size());
    for (int field = 0; field < fieldCount(); ++field)
        values[field] = m_fields[field].fitted(values[field]);
    return values;
}

int LocalTable::append(TableRecord values)
{
    const int record = recordCount();
    values = fitted(std::move(values));
    // The key is worked out before the storage hears of the record, since the expression may raise
    // an Error on these values.
    const Value key = m_index ? m_index->keyOf(values) : Value{};
    if (m_storage)
        m_storage->append(record, values);
    if (m_index)
        m_index->place(record, key);
    m_records.push_back({std::move(values)});
    return record;
}

void LocalTable::setValue(int record, int field, const Value& value)
{
    // This read also checks both numbers before anything is changed.
    const Value& old = this->value(record, field);
    const Value stored = m_fields[field].fitted(value);
    Value key;
    if (m_index) {
        // The expression may use several fields, so the key is taken from a copy of the whole
        // record with the new value in it.
        TableRecord changed = m_records[record].values;
        changed[field] = stored;
        key = m_index->keyOf(changed);
    }
    // The comparison is made after fitting: setting AB in a text field of width 5 that already
    // holds it, filled with blanks, sends nothing to the storage.
    if (m_storage && stored != old)
        m_storage->setValue(record, field, stored);
    if (m_index)
        m_index->place(record, key);
    m_records[record].values[field] = stored;
}

void LocalTable::setDeleted(int record, bool deleted)
{
    // isDeleted stands first so that the record number is checked even without a storage. The
    // index is not told: it keeps deleted records, and readers pass over them.
    if (isDeleted(record) != deleted && m_storage)
        m_storage->setDeleted(record, deleted);
    m_records[record].deleted = deleted;
}

void LocalTable::clear()
{
    if (m_storage)
        m_storage->clear();
    if (m_index)
        m_index->clear();
    m_records.clear();
}

void LocalTable::indexOn(const QString& expression, bool descending)
{
    // The new index is filled completely before it takes the old one's place, so an expression
    // that fails on some record leaves the earlier order standing. Deleted records go in too, and
    // need nothing more if the mark is taken off later.
    auto index = std::make_unique<TableIndex>(
        TableExpression{expression, m_fields, TableExpression::Use::Key}, descending);
    for (int record = 0; record < recordCount(); ++record)
        index->place(record, index->keyOf(m_records[record].values));
    m_index = std::move(index);
}

std::optional<int> LocalTable::following(int record) const
{
    if (m_index)
        return m_index->after(record);
    return record + 1 < recordCount() ? std::optional{record + 1} : std::nullopt;
}

std::optional<int> LocalTable::skippingDeleted(std::optional<int> record) const
{
    while (record && isDeleted(*record))
        record = following(*record);
    return record;
}

std::vector<int> LocalTable::order() const
{
    std::vector<int> records;
    for (auto record = first(); record; record = next(*record))
        records.push_back(*record);
    return records;
}

std::optional<int> LocalTable::first() const
{
    return skippingDeleted(m_index ? m_index->first() : following(-1));
}

std::optional<int> LocalTable::next(int record) const
{
    // Called only for its range check; the result is not used.
    entry(record);
    return skippingDeleted(following(record));
}

std::optional<int> LocalTable::seek(const Value& key) const
{
    if (!m_index)
        throw Error("La tabla no tiene un índice en el que buscar.");
    // The index still lists deleted records, so the search is given a test that turns them down.
    return m_index->find(key, [this](int record) { return !isDeleted(record); });
}

LocalTable LocalTable::select(const QString& condition) const
{
    // Compiled once and then used for every record; it stays unset for a blank condition.
    std::optional<TableExpression> filter;
    if (!isBlank(condition))
        filter.emplace(condition, m_fields, TableExpression::Use::Condition);
    LocalTable result{m_fields};
    for (const int record : order()) {
        // Goes in without append, as the values were already fitted to the same fields. The copies
        // are numbered from 0 in the order of this table, and the result has neither index nor
        // storage.
        if (!filter || filter->holdsFor(m_records[record].values))
            result.m_records.push_back(m_records[record]);
    }
    return result;
}

} // namespace vardel
