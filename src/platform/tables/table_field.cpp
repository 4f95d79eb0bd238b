/*
 * Holds the rules for field types, names and values. checkedField brings a definition into its
 * normal form or raises an Error, and the other methods count on that form: capital type letters,
 * a width of at least 1 and fewer decimals than width. TableField::fitted then turns a value into
 * what such a field can hold, by way of digits for numbers. asFieldName and makeNamesUnique repair
 * names where checkedField would refuse them or let them repeat.
 */
#include "platform/tables/table_field.h"

#include "platform/values/error.h"
#include "platform/values/text.h"

#include <QSet>

#include <algorithm>
#include <array>

namespace vardel {
namespace {

constexpr int widestText = 65535;
constexpr int widestNumber = 255;

struct FieldType {
    char letter;
    ValueType holds;
    /// 0 where the field says how wide it is.
    int ownWidth;
};

// C, N and F take their width from the field; for the others checkedField puts the width given
// here in its place.
constexpr std::array<FieldType, 10> fieldTypes{{
    {'C', ValueType::Text, 0},
    {'M', ValueType::Text, 10},
    {'N', ValueType::Number, 0},
    {'F', ValueType::Number, 0},
    {'I', ValueType::Number, 11},
    {'B', ValueType::Number, 21},
    {'Y', ValueType::Number, 21},
    {'D', ValueType::Date, 8},
    {'T', ValueType::DateTime, 8},
    {'L', ValueType::Logical, 1},
}};

// The letter must match exactly, so checkedField turns it into a capital before it asks.
const FieldType& typeOf(const TableField& field)
{
    for (const FieldType& type : fieldTypes) {
        if (type.letter == field.type)
            return type;
    }
    throw Error(QString("El campo %1 tiene un tipo desconocido.").arg(field.name));
}

bool isNameCharacter(QChar character)
{
    return character == u'_' || (character.isLetterOrNumber() && isWindowsLatin1(character));
}

} // namespace

ValueType TableField::valueType() const
{
    return typeOf(*this).holds;
}

Value TableField::fitted(const Value& value) const
{
    const ValueType wanted = valueType();
    // A null goes round once more as the empty value of the type, and so gets the same filling as
    // any other: in a C field of width 3 it becomes three blanks.
    if (value.isNull())
        return fitted(Value::emptyOf(wanted));
    if (wanted == ValueType::Date && value.type() == ValueType::DateTime)
        return value.dateTime().date();
    if (wanted == ValueType::DateTime && value.type() == ValueType::Date)
        return value.date().startOfDay();
    if (value.type() != wanted)
        throw Error(QString("El campo %1 es de tipo %2 y no admite un dato de tipo %3.")
                        .arg(name, QChar{type}, QChar{value.typeLetter()}));
    if (type == 'C')
        return padRight(value.text(), width);
    // Goes by way of the written form, so the number keeps only the decimals that fit in the
    // field.
    if (wanted == ValueType::Number)
        return Decimal::leading(digits(value.number()));
    return value;
}

QString TableField::digits(const Decimal& number) const
{
    // Decimals are given up one at a time, whole digits never. In width 5 with 2 decimals, 123.5
    // fails as 123.50, which takes six characters, and fits as 123.5. If it is still too long
    // without decimals, the Error below is raised.
    for (int kept = decimals; kept >= 0; --kept) {
        QString text = number.toString(kept);
        // The zero before the point goes before any decimal does: -.55 fits in four characters.
        if (text.size() > width && (text.startsWith("0.") || text.startsWith("-0.")))
            text.remove(text.indexOf(u'0'), 1);
        if (text.size() <= width)
            return text.rightJustified(width);
    }
    throw Error(QString("El número %1 no cabe en el campo %2.").arg(Value{number}.toString(), name));
}

TableField checkedField(TableField field)
{
    field.name = upperCase(trimBlanks(field.name));
    // asFieldName leaves a good name as it is, so any difference means a bad one: empty, with a
    // digit in front, or with a character such as a blank inside.
    if (field.name != asFieldName(field.name))
        throw Error(QString("\"%1\" no es un nombre de campo válido.").arg(field.name));

    field.type = QChar::fromLatin1(field.type).toUpper().toLatin1();
    const FieldType& type = typeOf(field);
    if (type.ownWidth > 0)
        field.width = type.ownWidth;
    if (field.type == 'Y')
        field.decimals = 4;
    else if (field.type == 'I' || type.holds != ValueType::Number)
        field.decimals = 0;

    const int widest = type.holds == ValueType::Text ? widestText : widestNumber;
    // Decimals must stay below the width, so a number of width 5 can have 4 at most.
    if (field.width < 1 || field.width > widest || field.decimals < 0 || field.decimals >= field.width)
        throw Error(QString("El ancho o los decimales del campo %1 no son válidos.").arg(field.name));
    return field;
}

QString asFieldName(const QString& name)
{
    QString result = upperCase(trimBlanks(name));
    std::replace_if(result.begin(), result.end(), std::not_fn(isNameCharacter), u'_');
    // An X goes in front of a digit and stands alone for an empty name: "1er trim." becomes
    // X1ER_TRIM_.
    return result.isEmpty() || result.front().isDigit() ? u'X' + result : result;
}

void makeNamesUnique(std::vector<TableField>& fields, std::optional<int> longest)
{
    QSet<QString> taken;
    // The pointers stay good because the vector neither grows nor shrinks here.
    std::vector<TableField*> repeated;
    for (TableField& field : fields) {
        // Cut before comparing, as two long names may differ only in the part that is lost.
        if (longest)
            field.name.truncate(*longest);
        if (taken.contains(field.name))
            repeated.push_back(&field);
        taken.insert(field.name);
    }
    // Numbered only now, so that a later field that is itself called FECHA2 keeps its name.
    QHash<QString, int> repeats;
    for (TableField* field : repeated) {
        const QString stem = field->name;
        while (taken.contains(field->name)) {
            // Numbers start at 2 and go on from the last one tried for the same stem: FECHA,
            // FECHA, FECHA2 turns the second into FECHA3.
            const QString number = QString::number(++repeats[stem] + 1);
            // The stem gives up as many characters as the number needs: with a limit of 10, a
            // repeated IMPORTETOT becomes IMPORTETO2.
            field->name = (longest ? stem.left(*longest - number.size()) : stem) + number;
        }
        taken.insert(field->name);
    }
}

} // namespace vardel
