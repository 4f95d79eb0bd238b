/*
 * Writes nested XML elements into one byte array, taking callbacks for what stands inside them.
 * document and list both go through element, which runs the callback between opening and closing
 * the tag, so calls made inside it on the same writer become children.
 */
#include "platform/office/pivot/part_writer.h"

#include "platform/office/workbook/xlsx_text.h"

namespace vardel {

PartWriter::Attribute::Attribute(const char* name, const QString& text) : name(name), text(xlsxText(text)) {}

void PartWriter::element(const char* name, const Attributes& attributes, const std::function<void()>& content)
{
    m_writer.writeStartElement(name);
    for (const Attribute& attribute : attributes) {
        // A false flag is still written, as 0, because its text is not empty.
        if (!attribute.text.isEmpty())
            m_writer.writeAttribute(attribute.name, attribute.text);
    }
    if (content)
        content();
    m_writer.writeEndElement();
}

void PartWriter::list(const char* name, std::size_t count, const std::function<void(int)>& child,
                      Attributes attributes)
{
    if (count == 0)
        return;
    // The count is added here, so callers must not pass one themselves.
    attributes.emplace_back("count", count);
    element(name, attributes, [&] {
        for (int position = 0; position < static_cast<int>(count); ++position)
            child(position);
    });
}

void PartWriter::document(const char* root, Attributes attributes, const std::function<void()>& content)
{
    attributes.insert(attributes.begin(),
                      {"xmlns", "http://schemas.openxmlformats.org/spreadsheetml/2006/main"});
    m_writer.writeStartDocument("1.0", true);
    element(root, attributes, content);
    m_writer.writeEndDocument();
}

} // namespace vardel
