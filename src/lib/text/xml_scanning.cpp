#include "lib/text/xml_scanning.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

namespace vardel {
namespace {

using Text = std::string_view;
constexpr std::size_t nowhere = Text::npos;

Text view(QByteArrayView bytes)
{
    return {bytes.data(), static_cast<std::size_t>(bytes.size())};
}

/// The texts that open and close the elements of one name.
struct Marks {
    explicit Marks(Text name)
        : stem("<" + std::string{name}),
          withAttributes(stem + ' '),
          bare(stem + '>'),
          closing("</" + std::string{name} + '>')
    {
    }

    std::string stem;
    std::string withAttributes;
    std::string bare;
    std::string closing;
};

std::size_t findNth(Text text, Text sought, int n, std::size_t from = 0)
{
    if (n < 1 || sought.empty())
        return nowhere;
    std::size_t at = text.find(sought, from);
    while (at != nowhere && --n > 0)
        at = text.find(sought, at + 1);
    return at;
}

std::size_t findBefore(Text text, Text sought, std::size_t position)
{
    return position == 0 ? nowhere : text.rfind(sought, position - 1);
}

int count(Text text, Text sought)
{
    int found = 0;
    for (std::size_t at = text.find(sought); at != nowhere; at = text.find(sought, at + 1))
        ++found;
    return found;
}

QByteArray cut(Text text, std::size_t start, std::size_t end)
{
    return start < end ? QByteArray(text.data() + start, static_cast<qsizetype>(end - start)) : QByteArray{};
}

/// What counts as lying before a key: it reaches through the key's first character.
Text upToKey(Text text, std::size_t keyAt)
{
    return text.substr(0, keyAt + 1);
}

/// The marks of the element whose "</" stands at `closingAt`; nothing when that tag never ends.
std::optional<Marks> marksClosedAt(Text text, std::size_t closingAt)
{
    const std::size_t end = text.find('>', closingAt);
    if (end == nowhere)
        return std::nullopt;
    return Marks{text.substr(closingAt + 2, end - closingAt - 2)};
}

QByteArray cutAroundKey(Text text, std::size_t keyAt, const Marks& marks, std::size_t closingAt)
{
    if (closingAt == nowhere)
        return {};
    return cut(text, upToKey(text, keyAt).rfind(marks.stem), closingAt + marks.closing.size());
}

/// Walks back from the end of `text` to the opening that is still unclosed there, `level` levels out.
std::size_t enclosingOpening(Text text, const Marks& marks, int level)
{
    std::size_t opening = text.rfind(marks.withAttributes);
    std::size_t closing = text.rfind(marks.closing);
    for (; opening != nowhere; opening = findBefore(text, marks.withAttributes, opening)) {
        if (closing != nowhere && closing > opening)
            closing = findBefore(text, marks.closing, closing);
        else if (--level == 0)
            break;
    }
    return opening;
}

/// Walks on from `from` to the closing of the element that is open there, `level` levels out.
std::size_t enclosingClosing(Text text, std::size_t from, const Marks& marks, int level)
{
    std::size_t opening = text.find(marks.withAttributes, from);
    std::size_t closing = text.find(marks.closing, from);
    for (; closing != nowhere; closing = text.find(marks.closing, closing + 1)) {
        if (opening < closing)
            opening = text.find(marks.withAttributes, opening + 1);
        else if (--level == 0)
            break;
    }
    return closing;
}

} // namespace

QByteArray gettoken(QByteArrayView text, QByteArrayView name, int n)
{
    const Text all = view(text);
    const Marks marks{view(name)};
    std::size_t start = findNth(all, marks.withAttributes, n);
    if (start == nowhere)
        start = findNth(all, marks.bare, n);
    if (start == nowhere)
        return {};

    std::size_t end = start;
    int withAttributes = 0;
    int bare = 0;
    int closed = 0;
    do {
        const std::size_t closing = all.find(marks.closing, end);
        if (closing == nowhere)
            break;
        const Text added = all.substr(end, closing - end);
        withAttributes += count(added, marks.withAttributes);
        bare += count(added, marks.bare);
        end = closing + marks.closing.size();
        ++closed;
    } while (closed < std::max(withAttributes, bare));
    return cut(all, start, closed > 0 ? end : start + marks.bare.size());
}

QByteArray getValue(QByteArrayView element)
{
    const Text all = view(element);
    const std::size_t closing = all.rfind("</");
    const auto marks = marksClosedAt(all, closing);
    const std::size_t opening = marks ? all.substr(0, closing).find(marks->stem) : nowhere;
    return opening == nowhere ? QByteArray{} : cut(all, opening + marks->bare.size(), closing);
}

QByteArray getEnvToken(QByteArrayView text, QByteArrayView key, QByteArrayView name, int level)
{
    const Text all = view(text);
    const std::size_t keyAt = findNth(all, view(key), 1);
    if (keyAt == nowhere || level < 1)
        return {};
    const Marks marks{view(name)};
    const std::size_t closing = enclosingClosing(all, keyAt, marks, level);
    if (closing == nowhere)
        return {};
    return cut(all, enclosingOpening(upToKey(all, keyAt), marks, level), closing + marks.closing.size());
}

int getDepth(QByteArrayView text, QByteArrayView name)
{
    const Marks marks{view(name)};
    return 1 + std::max(count(view(text), marks.withAttributes), count(view(text), marks.bare));
}

QByteArray getOutToken(QByteArrayView text, QByteArrayView key, int n)
{
    const Text all = view(text);
    const std::size_t keyAt = findNth(all, view(key), 1);
    const std::size_t closing = findNth(all, "</", n, keyAt);
    const auto marks = marksClosedAt(all, closing);
    return marks ? cutAroundKey(all, keyAt, *marks, closing) : QByteArray{};
}

QByteArray getNextToken(QByteArrayView text, QByteArrayView key, int n, QByteArrayView name)
{
    const Text all = view(text);
    const Marks marks{view(name)};
    const std::size_t keyAt = findNth(all, view(key), n);
    return cutAroundKey(all, keyAt, marks, all.find(marks.closing, keyAt));
}

QByteArray getInToken(QByteArrayView text, QByteArrayView key)
{
    const Text all = view(text);
    const std::size_t keyAt = findNth(all, view(key), 1);
    if (keyAt == nowhere)
        return {};
    const std::size_t start = all.find_first_not_of(' ', keyAt + view(key).size());
    const std::size_t closingQuote = findNth(all, "\"", 2, start);
    if (closingQuote == nowhere)
        return {};
    return cut(all, all[start] == '"' ? start + 1 : start, closingQuote);
}

} // namespace vardel
