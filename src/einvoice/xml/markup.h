#pragma once

#include <QString>

// XML written as plain text, in the very form that canonical XML gives it.

namespace vardel::xml {

inline constexpr auto declaration = R"(<?xml version="1.0" encoding="UTF-8"?>)";

/// Whether it holds nothing but blanks, tabs and line ends. Qt counts more characters as white space.
bool isWhiteSpace(QStringView text);
/// The same of the bytes of a text in UTF-8 or another encoding whose markup is ASCII.
bool isWhiteSpace(QByteArrayView text);
constexpr bool isWhiteSpaceByte(char byte)
{
    return byte == ' ' || byte == '\t' || byte == '\r' || byte == '\n';
}

/// A text as character data. Characters that XML cannot carry in any form are left out.
QString escaped(QStringView text);

/// A blank, the name and the quoted value.
QString attribute(const QString& name, const QString& value);

/// `content` is markup, and goes in as it is.
QString element(const QString& name, const QString& content, const QString& attributes = {});

/// An element that holds a text.
inline QString textElement(const QString& name, QStringView text)
{
    return element(name, escaped(text));
}

} // namespace vardel::xml
