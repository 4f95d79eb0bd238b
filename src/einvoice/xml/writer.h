#pragma once

#include <QString>

#include <vector>

namespace vardel::xml {

/// Writes XML with a tag or a whole text element to a line, each ended by a line feed, none indented and
/// none an empty-element tag. xGetHash finds a CFE by that layout.
class Writer {
public:
    /// The name must last until the element is ended.
    void startElement(QStringView name);
    /// Belongs to the element just started.
    void attribute(const QString& name, const QString& value);
    void element(QStringView name, QStringView text);
    /// Ends the innermost open element.
    void endElement();

    /// All that was written.
    QByteArray utf8() const { return m_text.toUtf8(); }

private:
    QString m_text;
    std::vector<QStringView> m_openElements;
    bool m_inStartTag = false;
};

} // namespace vardel::xml
