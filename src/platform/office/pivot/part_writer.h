#pragma once

#include <QXmlStreamWriter>

#include <functional>
#include <vector>

namespace vardel {

/// Writes the XML of a workbook's part, or a piece of one.
class PartWriter {
public:
    struct Attribute {
        /// An empty text leaves the attribute out.
        Attribute(const char* name, const QString& text);
        Attribute(const char* name, const char* text) : Attribute(name, QString{text}) {}
        Attribute(const char* name, long long number) : Attribute(name, QString::number(number)) {}

        const char* name;
        QString text;
    };
    using Attributes = std::vector<Attribute>;

    void element(const char* name, const Attributes& attributes = {},
                 const std::function<void()>& content = {});
    /// An element with `count` children, which `child` writes by their position; nothing when there are none.
    void list(const char* name, std::size_t count, const std::function<void(int)>& child,
              Attributes attributes = {});
    /// A whole part: its root element in the SpreadsheetML namespace.
    void document(const char* root, Attributes attributes, const std::function<void()>& content);

    const QByteArray& xml() const { return m_xml; }

private:
    QByteArray m_xml;
    QXmlStreamWriter m_writer{&m_xml};
};

} // namespace vardel
