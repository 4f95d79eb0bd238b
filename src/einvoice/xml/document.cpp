#include "einvoice/xml/document.h"

#include <QScopeGuard>

#include <libxml/c14n.h>
#include <libxml/parser.h>

#include <cstring>
#include <utility>

namespace vardel::xml {
namespace {

const char* characters(const xmlChar* text)
{
    return reinterpret_cast<const char*>(text);
}

/// The character data of these nodes and of all inside them. The parser limits how deep they go.
void appendText(QString& text, const xmlNode* node)
{
    for (; node; node = node->next) {
        if (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE)
            text += QString::fromUtf8(characters(node->content));
        else if (node->type == XML_ELEMENT_NODE)
            appendText(text, node->children);
    }
}

/// The result tells of a failure; libxml2 would also print it, with a piece of the document.
[[nodiscard]] auto silenceErrors()
{
    const auto previous = xmlStructuredError;
    void* previousContext = xmlStructuredErrorContext;
    xmlSetStructuredErrorFunc(nullptr, [](void*, auto*) {});
    return qScopeGuard([=] { xmlSetStructuredErrorFunc(previousContext, previous); });
}

void freeBytes(xmlChar* bytes)
{
    xmlFree(bytes);
}

void refuseDocumentType(void* context, const xmlChar*, const xmlChar*, const xmlChar*)
{
    auto* parser = static_cast<xmlParserCtxt*>(context);
    parser->wellFormed = 0;
    xmlStopParser(parser);
}

} // namespace

QLatin1StringView Element::localName() const
{
    // libxml2 leaves a prefix that nothing declares in the name, as in a piece cut out of an answer.
    const char* name = characters(m_node->name);
    const char* colon = std::strchr(name, ':');
    return QLatin1StringView{colon ? colon + 1 : name};
}

QString Element::text() const
{
    QString text;
    appendText(text, m_node->children);
    return text;
}

std::optional<QString> Element::attribute(QStringView name) const
{
    for (const xmlAttr* attribute = m_node->properties; attribute; attribute = attribute->next) {
        if (!attribute->ns && QLatin1StringView{characters(attribute->name)} == name) {
            QString value;
            appendText(value, attribute->children);
            return value;
        }
    }
    return std::nullopt;
}

std::optional<Element> Element::firstChild() const
{
    return of(xmlFirstElementChild(m_node));
}

std::optional<Element> Element::nextSibling() const
{
    return of(xmlNextElementSibling(m_node));
}

std::optional<Element> Element::of(xmlNode* node)
{
    return node ? std::optional{Element{node}} : std::nullopt;
}

std::optional<Document> Document::parse(QByteArrayView bytes)
{
    const auto silence = silenceErrors();
    const CHandle<xmlParserCtxt, xmlFreeParserCtxt> parser{xmlNewParserCtxt()};
    if (!parser || !std::in_range<int>(bytes.size()))
        return std::nullopt;
    parser->sax->internalSubset = refuseDocumentType;
    Document document{xmlCtxtReadMemory(parser.get(), bytes.data(), static_cast<int>(bytes.size()), nullptr,
                                        nullptr, XML_PARSE_NONET | XML_PARSE_COMPACT)};
    // A parser that gives up at one of its limits still hands over what it had read.
    if (!document.m_document || parser->disableSAX)
        return std::nullopt;
    return document;
}

Element Document::documentElement() const
{
    return Element{xmlDocGetRootElement(m_document.get())};
}

std::optional<QByteArray> Document::canonicalForm() const
{
    if ((m_document->properties & XML_DOC_NSVALID) == 0)
        return std::nullopt;
    const auto silence = silenceErrors();
    xmlChar* written = nullptr;
    const int size = xmlC14NDocDumpMemory(m_document.get(), nullptr, XML_C14N_1_0, nullptr, 0, &written);
    const CHandle<xmlChar, freeBytes> canonical{written};
    if (size < 0)
        return std::nullopt;
    return QByteArray{characters(canonical.get()), size};
}

void Document::release(xmlDoc* document)
{
    xmlFreeDoc(document);
}

} // namespace vardel::xml
