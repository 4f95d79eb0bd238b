/*
 * Holds a list of column names and a list of values side by side, where equal positions belong
 * together. Reading and writing by name both go through indexOf(), which ignores case.
 */
#include "platform/values/row.h"

#include "platform/values/error.h"

namespace vardel {

Row::Row(QStringList names, std::vector<Value> values)
    : m_names(std::move(names)), m_values(std::move(values))
{
    // Missing values are filled with default ones and surplus values dropped, so every name has a
    // value.
    m_values.resize(m_names.size());
}

Row::Row(std::initializer_list<std::pair<QString, Value>> cells)
{
    // A name repeated in another case replaces the earlier value.
    for (const auto& [name, value] : cells)
        set(name, value);
}

const Value& Row::operator[](QAnyStringView name) const
{
    const qsizetype index = indexOf(name);
    if (index < 0)
        throw Error(QString("No existe la columna %1.").arg(name.toString()));
    // The reference points into the row; a set() that adds a column can invalidate it.
    return m_values[index];
}

void Row::set(QAnyStringView name, Value value)
{
    if (const qsizetype index = indexOf(name); index >= 0) {
        // The column keeps its first spelling.
        m_values[index] = std::move(value);
    } else {
        m_names.append(name.toString());
        m_values.push_back(std::move(value));
    }
}

qsizetype Row::indexOf(QAnyStringView name) const
{
    // Column names are ASCII, so their sizes can be compared in any encoding.
    for (qsizetype index = 0; index < m_names.size(); ++index) {
        const QString& candidate = m_names[index];
        if (candidate.size() == name.size() &&
            QAnyStringView::compare(candidate, name, Qt::CaseInsensitive) == 0)
            return index;
    }
    return -1;
}

} // namespace vardel
