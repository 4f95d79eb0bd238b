#include "lib/text/string_tokenizer.h"

#include "platform/values/text.h"

#include <algorithm>

namespace vardel {
namespace {

/// The character 0 is skipped before a token, but does not end one.
bool isControl(QChar character)
{
    return !character.isNull() && character < u' ';
}

QStringView leadingDigits(QStringView text)
{
    return {text.begin(), std::find_if_not(text.begin(), text.end(), isAsciiDigit)};
}

QString unquoted(const QString& token)
{
    const bool quoted = token.size() >= 2 && token.front() == token.back() &&
                        (token.front() == u'"' || token.front() == u'\'');
    return quoted ? token.sliced(1, token.size() - 2) : token;
}

} // namespace

StringTokenizer::StringTokenizer(QString text, QString separators)
    : m_text(std::move(text)), m_separators(std::move(separators))
{
}

bool StringTokenizer::hasMoreTokens()
{
    for (; m_position < m_text.size(); ++m_position) {
        const QChar character = m_text.at(m_position);
        const bool blank = character >= dblanco && character <= hblanco;
        if (!blank && (m_returnSeparators || !isSeparator(character)))
            return true;
    }
    return false;
}

StringTokenizer::Token StringTokenizer::nextToken()
{
    m_token.clear();
    m_number = 0;
    if (!hasMoreTokens())
        return None;
    if (isSeparator(m_text.at(m_position))) {
        m_token = m_text.at(m_position++);
        return Text;
    }

    const QStringView rest = QStringView{m_text}.sliced(m_position);
    const auto ends = [this](QChar character) { return isSeparator(character) || isControl(character); };
    const QStringView token{rest.begin(), std::find_if(rest.begin(), rest.end(), ends)};
    m_position += token.size();
    if (!m_returnSeparators)
        ++m_position;
    m_token = unquoted(token.toString());
    if (!m_parseNumbers)
        return Text;
    const QStringView digits = leadingDigits(token);
    m_number = Decimal::leading(digits);
    return digits.size() == token.size() ? Number : Text;
}

StringTokenizer tokenizer(const QString& text, const QString& separators)
{
    return StringTokenizer{text, separators};
}

bool hasMoreTokens(StringTokenizer& tokens)
{
    return tokens.hasMoreTokens();
}

StringTokenizer::Token nextToken(StringTokenizer& tokens)
{
    return tokens.nextToken();
}

QString sToken(const StringTokenizer& tokens)
{
    return tokens.svalue();
}

Decimal nToken(const StringTokenizer& tokens)
{
    return tokens.nvalue();
}

QString xtoken(const QString& text, const QString& separators, int n)
{
    StringTokenizer tokens{text, separators};
    while (n > 0 && tokens.nextToken() != StringTokenizer::None)
        --n;
    return tokens.svalue();
}

} // namespace vardel
