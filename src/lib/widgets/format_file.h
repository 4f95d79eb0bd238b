#pragma once

#include "platform/values/decimal.h"

namespace vardel {

/// A print-format file as a text to edit. What the user does not touch is written back byte for byte:
/// the file keeps its kind of line end, and a stray carriage return or line feed shows as its symbol.
class FormatFile {
public:
    /// Raises an Error when the file cannot be read.
    explicit FormatFile(QString path);

    const QString& path() const { return m_path; }
    /// Lines end in "\n".
    const QString& text() const { return m_text; }
    /// Raises an Error, and leaves the file as it was, when the text cannot be stored.
    void save(QString text) const;

private:
    QString m_path;
    QString m_text;
    QString m_lineEnd;
};

/// Marks the place of an item: in brackets when it is always printed, in parentheses when only on blank
/// paper. From a length of 4 on, the mark is exactly as wide as the item.
QString itemPlaceholder(const Decimal& code, int length, bool always);

} // namespace vardel
