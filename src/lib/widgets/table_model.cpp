#include "lib/widgets/table_model.h"

#include "platform/values/dates.h"
#include "platform/values/error.h"
#include "platform/values/session_settings.h"
#include "platform/values/text.h"

#include <algorithm>

namespace vardel {
namespace {

QString shownText(const TableField& field, const Value& value)
{
    switch (value.type()) {
    case ValueType::Text:
        return field.type == 'M' ? value.text() : trimRight(value.text());
    case ValueType::Number:
        return value.number().toString(std::max(field.decimals, value.number().decimals()),
                                       sessionSettings().decimalSeparator);
    case ValueType::Date:
        return dateText(value.date(), YearDigits::Four);
    case ValueType::DateTime:
        return dateTimeText(value.dateTime(), YearDigits::Four);
    case ValueType::Logical:
        return value.logical() ? "S" : "N";
    default:
        return {};
    }
}

template <typename Parsed>
Value required(const std::optional<Parsed>& parsed, const char* refusal)
{
    if (!parsed)
        throw Error(refusal);
    return *parsed;
}

} // namespace

int TableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_records.size());
}

int TableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_table.fieldCount();
}

QVariant TableModel::data(const QModelIndex& cell, int role) const
{
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return shownText(fieldAt(cell), m_table.value(recordAt(cell), cell.column()));
    if (role == Qt::TextAlignmentRole && fieldAt(cell).valueType() == ValueType::Number)
        return (Qt::AlignRight | Qt::AlignVCenter).toInt();
    return {};
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_table.fields().at(section).name;
    return {};
}

Qt::ItemFlags TableModel::flags(const QModelIndex& cell) const
{
    return QAbstractTableModel::flags(cell) | Qt::ItemIsEditable;
}

Value typedValue(const TableField& field, const QString& text)
{
    if (isBlank(text))
        return Value::emptyOf(field.valueType());
    switch (field.valueType()) {
    case ValueType::Number:
        return required(Decimal::parse(QString{text}.replace(sessionSettings().decimalSeparator, u'.')),
                        "El número no es válido.");
    case ValueType::Date:
        return required(parseDate(text), "La fecha no es válida.");
    case ValueType::DateTime:
        return required(parseDateTime(text), "La fecha y hora no son válidas.");
    case ValueType::Logical: {
        const QString answer = upperCase(trimBlanks(text));
        if (answer != "S" && answer != "N")
            throw Error("Escriba S o N.");
        return answer == "S";
    }
    default:
        if (!std::all_of(text.begin(), text.end(), isWindowsLatin1))
            throw Error("El texto tiene caracteres que la tabla no puede guardar.");
        return text;
    }
}

} // namespace vardel
