#include "einvoice/xml/document.h"

#include "einvoice/xml/markup.h"

#include <QIODevice>
#include <QScopeGuard>

#include <libxml/SAX2.h>
#include <libxml/c14n.h>
#include <libxml/parser.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace vardel::xml {

bool encodingIsAsciiBased(QByteArrayView start)
{
    if (start.startsWith("\xEF\xBB\xBF"))
        start = start.sliced(3);
    const QByteArrayView first = start.first(std::min<qsizetype>(start.size(), 4));
    if (first.contains('\0') || first.startsWith("\xFE\xFF") || first.startsWith("\xFF\xFE") ||
        first == "\x4C\x6F\xA7\x94")
        return false;
    if (!start.startsWith("<?xml"))
        return true;
    const QByteArray declaration =
        start.first(start.indexOf("?>") < 0 ? start.size() : start.indexOf("?>")).toByteArray().toLower();
    const qsizetype named = declaration.indexOf("encoding");
    if (named < 0)
        return true;
    const qsizetype quote = declaration.indexOf('=', named);
    QByteArrayView name =
        QByteArrayView{declaration}.sliced(quote < 0 ? declaration.size() : quote + 1).trimmed();
    if (name.isEmpty())
        return true;
    name = name.sliced(1);
    static constexpr const char* asciiBased[] = {"utf-8",       "utf8",     "us-ascii",  "ascii",
                                                 "iso-8859-",   "iso8859-", "iso_8859-", "latin",
                                                 "windows-125", "cp125"};
    return std::any_of(std::begin(asciiBased), std::end(asciiBased),
                       [&](const char* prefix) { return name.startsWith(prefix); });
}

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

/// Whether the text that the parser has just read is white space alone between a tag of the current element
/// and one of a child's: after a child's end tag, or between the start tag and that of a first child.
bool isBlankBetweenTags(const xmlParserCtxt& parser, const xmlChar* text, int length)
{
    const xmlNode* parent = parser.node;
    const xmlChar* next = parser.input->cur; // the parser's buffer ends in a zero
    if (!parent || next[0] != '<' || next[1] == '!' || next[1] == '?')
        return false;
    const bool afterChild = parent->last && parent->last->type == XML_ELEMENT_NODE;
    const bool beforeFirstChild = !parent->children && next[1] != '/';
    return (afterChild || beforeFirstChild) && isWhiteSpace(QByteArrayView{text, length});
}

void charactersUnlessBlank(void* context, const xmlChar* text, int length)
{
    if (!isBlankBetweenTags(*static_cast<xmlParserCtxt*>(context), text, length))
        xmlSAX2Characters(context, text, length);
}

/// The parser tells white space that it deems ignorable apart from other text only when the two have
/// different handlers, and then it has told where the text ends.
void whiteSpaceUnlessBlank(void* context, const xmlChar* text, int length)
{
    charactersUnlessBlank(context, text, length);
}

/// Looks at the bytes of a document as they come, before the parser does: its encoding must be one in which
/// markup is ASCII, and no start tag may have more attributes than `maxAttributes`.
class MarkupCheck {
public:
    /// False once the bytes have broken a bound; then they are not to be parsed.
    bool feed(QByteArrayView bytes)
    {
        if (m_refused || (m_atStart && !encodingIsAsciiBased(bytes)))
            return !(m_refused = true);
        m_atStart = false;
        const char* at = bytes.data();
        const char* const end = at + bytes.size();
        // In locals, which the compiler need not write back before it reads each byte.
        State state = m_state;
        int attributes = m_attributes;
        int repeats = m_repeats;
        // Goes on after the next `wanted`, in the state that follows it; without one the chunk is used up.
        const auto skipPast = [&](char wanted, State next) {
            at = find(at, end, wanted);
            if (at < end) {
                state = next;
                ++at;
            }
        };
        while (at < end) {
            const char byte = *at;
            switch (state) {
            case State::Text:
                skipPast('<', State::Markup);
                continue;
            case State::Markup:
                state = byte == '!'   ? State::Declaration
                        : byte == '?' ? State::Instruction
                        : byte == '/' ? State::Other
                                      : State::StartTag;
                attributes = 0;
                repeats = 0;
                break;
            case State::Declaration:
                state = byte == '-' ? State::Comment : byte == '[' ? State::CData : State::Other;
                break;
            case State::StartTag:
                while (at < end && *at != '"' && *at != '\'' && *at != '>')
                    ++at;
                if (at == end)
                    continue;
                if (*at == '"' || *at == '\'') {
                    m_quote = *at;
                    state = State::Quoted;
                    if (++attributes > maxAttributes)
                        return !(m_refused = true);
                } else {
                    state = State::Text;
                }
                break;
            case State::Quoted:
                skipPast(m_quote, State::StartTag);
                continue;
            case State::Comment:
            case State::CData:
            case State::Instruction: {
                const char repeated = state == State::Comment ? '-' : state == State::CData ? ']' : '?';
                const int wanted = state == State::Instruction ? 1 : 2;
                if (byte == '>' && repeats >= wanted)
                    state = State::Text;
                repeats = byte == repeated ? repeats + 1 : 0;
                break;
            }
            case State::Other:
                skipPast('>', State::Text);
                continue;
            }
            ++at;
        }
        m_state = state;
        m_attributes = attributes;
        m_repeats = repeats;
        return true;
    }

private:
    /// No element of the tax authority's documents has more than a few, namespace declarations included.
    static constexpr int maxAttributes = 256;

    enum class State { Text, Markup, Declaration, StartTag, Quoted, Comment, CData, Instruction, Other };

    /// Most texts and tags are short: a few bytes are looked at before the library's search is called.
    static const char* find(const char* from, const char* end, char wanted)
    {
        for (const char* const near = end - from > 16 ? from + 16 : end; from < near; ++from) {
            if (*from == wanted)
                return from;
        }
        const void* found = std::memchr(from, wanted, static_cast<std::size_t>(end - from));
        return found ? static_cast<const char*>(found) : end;
    }

    State m_state = State::Text;
    char m_quote = 0;
    int m_attributes = 0;
    /// How many times the last byte of a comment's, a CDATA section's or an instruction's end came last.
    int m_repeats = 0;
    bool m_atStart = true;
    bool m_refused = false;
};

/// What the parser reads a file with.
struct FileReading {
    QIODevice* file;
    MarkupCheck check;
    bool failed = false;

    static int read(void* context, char* buffer, int length)
    {
        auto* reading = static_cast<FileReading*>(context);
        const qint64 size = reading->file->read(buffer, length);
        if (size < 0 || !reading->check.feed({buffer, static_cast<qsizetype>(size)})) {
            reading->failed = true;
            return -1;
        }
        return static_cast<int>(size);
    }
};

constexpr int parsing = XML_PARSE_NONET | XML_PARSE_COMPACT;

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
    if (const std::optional<QByteArrayView> only = onlyText())
        return QString::fromUtf8(*only);
    QString text;
    appendText(text, m_node->children);
    return text;
}

std::optional<QByteArrayView> Element::onlyText() const
{
    const xmlNode* only = m_node->children;
    if (!only)
        return QByteArrayView{};
    if (only->next || only->type != XML_TEXT_NODE)
        return std::nullopt;
    return QByteArrayView{characters(only->content)};
}

void Element::free() const
{
    xmlUnlinkNode(m_node);
    xmlFreeNode(m_node);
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

template <typename Read>
std::optional<Document> Document::parsed(bool dropBlanks, Read read)
{
    const auto silence = silenceErrors();
    const CHandle<xmlParserCtxt, xmlFreeParserCtxt> parser{xmlNewParserCtxt()};
    if (!parser)
        return std::nullopt;
    parser->sax->internalSubset = refuseDocumentType;
    if (dropBlanks) {
        parser->sax->characters = charactersUnlessBlank;
        parser->sax->ignorableWhitespace = whiteSpaceUnlessBlank;
    }
    Document document{read(parser.get())};
    // A parser that gives up at one of its limits still hands over what it had read.
    if (!document.m_document || parser->disableSAX)
        return std::nullopt;
    return document;
}

std::optional<Document> Document::parse(QByteArrayView bytes)
{
    if (!std::in_range<int>(bytes.size()) || !MarkupCheck{}.feed(bytes))
        return std::nullopt;
    return parsed(false, [&](xmlParserCtxt* parser) {
        return xmlCtxtReadMemory(parser, bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr,
                                 parsing);
    });
}

std::optional<Document> Document::read(QIODevice& file)
{
    FileReading reading{&file, {}};
    auto document = parsed(true, [&](xmlParserCtxt* parser) {
        return xmlCtxtReadIO(parser, FileReading::read, nullptr, &reading, nullptr, nullptr, parsing);
    });
    return reading.failed ? std::nullopt : std::move(document);
}

bool Document::isWellFormed(QByteArrayView bytes)
{
    const auto document = parse(bytes);
    return document && (document->m_document->properties & XML_DOC_NSVALID) != 0;
}

Element Document::documentElement() const
{
    return Element{xmlDocGetRootElement(m_document.get())};
}

namespace {

std::optional<QByteArray> canonicalFormOf(xmlDoc* document)
{
    xmlChar* written = nullptr;
    const int size = xmlC14NDocDumpMemory(document, nullptr, XML_C14N_1_0, nullptr, 0, &written);
    const CHandle<xmlChar, freeBytes> canonical{written};
    if (size < 0)
        return std::nullopt;
    return QByteArray{characters(canonical.get()), size};
}

} // namespace

std::optional<QByteArray> Document::canonicalForm() const
{
    if ((m_document->properties & XML_DOC_NSVALID) == 0)
        return std::nullopt;
    const auto silence = silenceErrors();
    return canonicalFormOf(m_document.get());
}

std::optional<std::vector<QByteArray>> Document::canonicalFormsOfChildren() const
{
    if ((m_document->properties & XML_DOC_NSVALID) == 0)
        return std::nullopt;
    const auto silence = silenceErrors();
    xmlDoc* document = m_document.get();
    xmlNode* root = xmlDocGetRootElement(document);
    xmlNode* const first = document->children;
    xmlNode* const last = document->last;
    // Each child in turn stands where the document element stood, as it would in a document of its own.
    std::vector<QByteArray> forms;
    for (xmlNode* child = xmlFirstElementChild(root); child; child = xmlNextElementSibling(child)) {
        xmlNode* const previous = child->prev;
        xmlNode* const next = child->next;
        child->parent = reinterpret_cast<xmlNode*>(document);
        child->prev = child->next = nullptr;
        document->children = document->last = child;
        auto form = canonicalFormOf(document);
        child->parent = root;
        child->prev = previous;
        child->next = next;
        document->children = first;
        document->last = last;
        if (!form)
            return std::nullopt;
        forms.push_back(std::move(*form));
    }
    return forms;
}

void Document::release(xmlDoc* document)
{
    xmlFreeDoc(document);
}

} // namespace vardel::xml
