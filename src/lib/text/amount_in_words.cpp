#include "lib/text/amount_in_words.h"

#include <QStringList>

#include <array>

namespace vardel {
namespace {

constexpr std::array belowTwenty{"",       "uno",       "dos",        "tres",      "cuatro",
                                 "cinco",  "seis",      "siete",      "ocho",      "nueve",
                                 "diez",   "once",      "doce",       "trece",     "catorce",
                                 "quince", "dieciseis", "diecisiete", "dieciocho", "diecinueve"};
constexpr std::array tensWords{"",          "",        "veinte",  "treinta", "cuarenta",
                               "cincuenta", "sesenta", "setenta", "ochenta", "noventa"};
constexpr std::array hundredsWords{"",           "ciento",      "doscientos",  "trescientos", "cuatrocientos",
                                   "quinientos", "seiscientos", "setecientos", "ochocientos", "novecientos"};

constexpr long long thousand = 1000;
constexpr long long million = thousand * thousand;
constexpr long long billion = million * million;

enum class Style { Plain, Accented, Capitals };

/// 0 to 999, where 0 has no words. `one` is "uno" at the end of the amount and "un" before a noun.
QStringList groupWords(long long group, const QString& one)
{
    if (group == 100)
        return {"cien"};
    const long long rest = group % 100;
    const long long last = rest < 20 ? rest : rest % 10;
    const QString lastWord = last == 1 ? one : belowTwenty[last];

    QStringList words{hundredsWords[group / 100]};
    if (rest < 20 || last == 0)
        words << tensWords[rest / 10] << lastWord;
    else if (rest < 30)
        words << "veinti" + lastWord;
    else
        words << tensWords[rest / 10] << "y" << lastWord;
    words.removeAll("");
    return words;
}

/// 0 to 999 999.
QStringList thousandsWords(long long number, const QString& one)
{
    QStringList words = groupWords(number / thousand, "un");
    if (!words.isEmpty())
        words << "mil";
    return words + groupWords(number % thousand, one);
}

/// So many millions or billions, with the comma that follows them.
QStringList countedWords(long long count, const QString& stem, Style style)
{
    if (count == 0)
        return {};
    const char* singular = style == Style::Accented ? "ón," : "on,";
    return thousandsWords(count, "un") << stem + (count % thousand == 1 ? singular : "ones,");
}

QString inWords(const Decimal& amount, Style style)
{
    long long whole = amount.truncated().toInteger();
    long long cents = (amount - whole).shifted(2).rounded().toInteger();
    if (cents == 100) {
        ++whole;
        cents = 0;
    }
    // The words come from the whole part as it stands: only the amount 0 itself is "cero", and a fraction
    // alone has no words, even one whose cents round up to a whole one.
    if (amount.isNegative() || whole >= thousand * billion ||
        (amount.truncated().isZero() && !amount.isZero()))
        return {};

    QStringList words = countedWords(whole / billion, "bill", style) +
                        countedWords(whole / million % million, "mill", style) +
                        thousandsWords(whole % million, "uno");
    if (words.isEmpty())
        words << "cero";
    QString text = words.join(u' ');
    if (style == Style::Capitals)
        text = text.toUpper().replace(" Y ", " y ");
    return text + QString(" con %1/100.").arg(cents, 2);
}

} // namespace

QString xLetra(const Decimal& amount)
{
    return inWords(amount, Style::Plain);
}

bool xLetter(const Decimal& amount, QString& words)
{
    words = inWords(amount, Style::Accented);
    return true;
}

bool xUpperLetter(const Decimal& amount, QString& words)
{
    words = inWords(amount, Style::Capitals);
    return true;
}

} // namespace vardel
