// Whatever goes into the signer, it gives nothing, or a document that a parser reads whole and whose every
// digest a verifier arrives at too.

#include "einvoice/conversions.h"
#include "einvoice/signing/cleaning.h"
#include "einvoice/signing/enveloped_signature.h"
#include "einvoice/xml/element_search.h"

#include <QCryptographicHash>

#include <libxml/c14n.h>
#include <libxml/parser.h>
#include <openssl/rsa.h>

#include <cstdint>
#include <cstdlib>

namespace vardel {
namespace {

void require(bool holds)
{
    if (!holds)
        std::abort();
}

xmlNode* child(xmlNode* parent, const char* name)
{
    xmlNode* node = xmlFirstElementChild(parent);
    while (node && !xmlStrEqual(node->name, BAD_CAST name))
        node = xmlNextElementSibling(node);
    require(node != nullptr);
    return node;
}

/// Does what a verifier does: parses the element, takes its signature out and digests the rest, which holds
/// no other.
void checkDigest(QByteArrayView bytes)
{
    const CHandle<xmlDoc, xmlFreeDoc> document{
        xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr, XML_PARSE_NOWARNING)};
    require(document != nullptr);
    const CHandle<xmlNode, xmlFreeNode> signature{xmlLastElementChild(xmlDocGetRootElement(document.get()))};
    require(signature != nullptr);
    xmlUnlinkNode(signature.get());
    for (xmlNode* other = xmlFirstElementChild(xmlDocGetRootElement(document.get())); other;
         other = xmlNextElementSibling(other))
        require(!xmlStrEqual(other->name, BAD_CAST "Signature"));
    const xmlNode* digest = child(child(child(signature.get(), "SignedInfo"), "Reference"), "DigestValue");

    xmlChar* canonical = nullptr;
    const int size = xmlC14NDocDumpMemory(document.get(), nullptr, XML_C14N_1_0, nullptr, 0, &canonical);
    require(size > 0);
    require(QCryptographicHash::hash(QByteArrayView{canonical, size}, QCryptographicHash::Sha1).toBase64() ==
            reinterpret_cast<const char*>(digest->children->content));
    xmlFree(canonical);
}

/// Does what a reader of the whole document does: parses it, without the parser's limits, which are not
/// those of XML.
void checkWellFormed(QByteArrayView bytes)
{
    const CHandle<xmlDoc, xmlFreeDoc> document{
        xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr,
                      XML_PARSE_NOWARNING | XML_PARSE_NOERROR | XML_PARSE_NONET | XML_PARSE_HUGE)};
    require(document != nullptr && (document->properties & XML_DOC_NSVALID) != 0);
}

void fuzz(const QByteArray& input)
{
    // The smallest key, because the time belongs to the text.
    static const signing::Signer signer{pki::RsaKey::of(pki::RsaKey::Handle{EVP_RSA_gen(512)}).value(),
                                        "QUJD", "O=Peña & Hijos", "1"};
    // A signature that an element holds already is replaced: signed again, it comes out the same.
    if (const QByteArray result = signing::signElement(charactersOf(input).toUtf8(), "CFE", signer);
        !result.isEmpty()) {
        checkDigest(result);
        require(signing::signElement(result, "CFE", signer) == result);
    }

    if (const QByteArray result = signing::signDocument(input, "CFE", signer); !result.isEmpty()) {
        checkWellFormed(result);
        const auto signedElements = xml::findElements(result, "CFE").elements;
        require(signedElements.size() == xml::findElements(signing::cleaned(input), "CFE").elements.size());
        for (const QByteArrayView element : signedElements)
            checkDigest(element);
        require(signing::signDocument(result, "CFE", signer) == result);
    }
}

} // namespace
} // namespace vardel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    vardel::fuzz(QByteArray{reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)});
    return 0;
}
