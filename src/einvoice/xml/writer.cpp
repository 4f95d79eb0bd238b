#include "einvoice/xml/writer.h"

#include "einvoice/xml/markup.h"

#include <utility>

namespace vardel::xml {

void Writer::startElement(QStringView name)
{
    if (std::exchange(m_inStartTag, true))
        m_text.append(u'>').append(u'\n');
    m_text.append(u'<').append(name);
    m_openElements.push_back(name);
}

void Writer::attribute(const QString& name, const QString& value)
{
    m_text += xml::attribute(name, value);
}

void Writer::element(QStringView name, QStringView text)
{
    startElement(name);
    m_inStartTag = false;
    m_text.append(u'>').append(escaped(text));
    endElement();
}

void Writer::endElement()
{
    if (std::exchange(m_inStartTag, false))
        m_text += u'>';
    m_text.append(u'<').append(u'/').append(m_openElements.back()).append(u'>').append(u'\n');
    m_openElements.pop_back();
}

} // namespace vardel::xml
