#pragma once

#include "platform/values/value.h"

namespace vardel {

/// Reads a text token by token.
///
/// A token begins after any blanks and control characters, and ends at a separator or a control character,
/// so blanks inside it and after it belong to it. There are no empty tokens between separators. Quotes do
/// not protect a separator, but a token that begins and ends with the same quote (' or ") loses both.
class StringTokenizer : public Object {
public:
    /// What nextToken found.
    enum Token { None = -1, Text = 1, Number = 2 };

    /// Each character of `separators` is one separator.
    explicit StringTokenizer(QString text, QString separators = "\t");

    /// From now on a token of digits alone is a Number.
    void parseNumbers() { m_parseNumbers = true; }
    /// From now on each separator is a token, unless it is a blank or a control character.
    void returnSeparators() { m_returnSeparators = true; }

    bool hasMoreTokens();
    Token nextToken();

    /// The codes of the characters that are skipped before a token.
    static constexpr char16_t dblanco = 0;
    static constexpr char16_t hblanco = 32;

    const QString& texto() const { return m_text; }
    const QString& sep() const { return m_separators; }
    /// The position of the next character to look at, counted from 1.
    qsizetype i() const { return m_position + 1; }
    bool parsen() const { return m_parseNumbers; }
    bool retsep() const { return m_returnSeparators; }
    /// The text of the last token.
    const QString& svalue() const { return m_token; }
    /// While numbers are parsed, the digits that the last token begins with; otherwise 0.
    const Decimal& nvalue() const { return m_number; }

private:
    bool isSeparator(QChar character) const { return m_separators.contains(character); }

    QString m_text;
    QString m_separators;
    qsizetype m_position = 0;
    bool m_parseNumbers = false;
    bool m_returnSeparators = false;
    QString m_token;
    Decimal m_number;
};

// The same operations as plain functions.
StringTokenizer tokenizer(const QString& text, const QString& separators = "\t");
bool hasMoreTokens(StringTokenizer& tokens);
StringTokenizer::Token nextToken(StringTokenizer& tokens);
QString sToken(const StringTokenizer& tokens);
Decimal nToken(const StringTokenizer& tokens);

/// The n-th token, counted from 1; empty when there is none.
QString xtoken(const QString& text, const QString& separators, int n);

} // namespace vardel
