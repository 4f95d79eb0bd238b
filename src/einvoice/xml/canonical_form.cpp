#include "einvoice/xml/canonical_form.h"

#include "einvoice/xml/silence.h"
#include "platform/values/c_handle.h"

#include <libxml/c14n.h>
#include <libxml/parser.h>

namespace vardel::xml {
namespace {

void freeBytes(xmlChar* bytes)
{
    xmlFree(bytes);
}

} // namespace

std::optional<QByteArray> canonicalForm(const QString& element)
{
    const QByteArray bytes = element.toUtf8();
    // libxml2 would take a zero byte for the end of the text.
    if (bytes.contains('\0'))
        return std::nullopt;

    const auto silence = silenceErrors();
    const CHandle<xmlParserCtxt, xmlFreeParserCtxt> parser{xmlNewParserCtxt()};
    if (!parser)
        return std::nullopt;
    const CHandle<xmlDoc, xmlFreeDoc> document{
        xmlCtxtReadMemory(parser.get(), bytes.constData(), static_cast<int>(bytes.size()), nullptr, nullptr,
                          XML_PARSE_NONET | XML_PARSE_COMPACT)};
    if (!document || !parser->nsWellFormed)
        return std::nullopt;

    xmlChar* written = nullptr;
    const int size = xmlC14NDocDumpMemory(document.get(), nullptr, XML_C14N_1_0, nullptr, 0, &written);
    const CHandle<xmlChar, freeBytes> canonical{written};
    if (size < 0)
        return std::nullopt;
    return QByteArray{reinterpret_cast<const char*>(canonical.get()), size};
}

} // namespace vardel::xml
