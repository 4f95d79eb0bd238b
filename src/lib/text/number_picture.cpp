#include "lib/text/number_picture.h"

#include <algorithm>

namespace vardel {
namespace {

bool isPlace(QChar mark)
{
    return mark == u'9' || mark == u'#';
}

int placesIn(const QString& picture)
{
    return static_cast<int>(std::count_if(picture.begin(), picture.end(), isPlace));
}

/// Fills the places from the right with `digits`, which may begin with a sign. False when some are left over.
bool fill(QString& picture, QString digits)
{
    for (auto mark = picture.rbegin(); mark != picture.rend(); ++mark) {
        const bool idleComma = *mark == u',' && (digits.isEmpty() || digits == "-");
        if (isPlace(*mark) || idleComma) {
            *mark = digits.isEmpty() ? u' ' : digits.back();
            digits.chop(1);
        }
    }
    return digits.isEmpty();
}

} // namespace

QString xtransform(const Decimal& number, const QString& picture)
{
    QString whole = picture.section(u'.', 0, 0);
    QString fraction = picture.mid(whole.size());
    const int decimals = placesIn(fraction);
    const Decimal rounded = number.rounded(decimals);
    const QString digits = rounded.toString(decimals);

    QString wholeDigits = digits.section(u'.', 0, 0);
    // The 0 of "0.5" gives way where the picture has no place for it.
    if (decimals > 0 && rounded.wholeDigits() == 0 && wholeDigits.size() > placesIn(whole))
        wholeDigits.chop(1);
    if (!fill(whole, wholeDigits))
        return {picture.size(), u'*'};
    fill(fraction, digits.right(decimals));

    QString text = whole + fraction;
    for (QChar& character : text) {
        if (character == u',' || character == u'.')
            character = character == u',' ? u'.' : u',';
    }
    return text;
}

} // namespace vardel
