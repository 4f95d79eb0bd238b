/*
 * Walks a tokenizer to its end twice over the same text, the second time after parseNumbers and
 * returnSeparators, then builds value ranges from that text and asks them about a number, a letter
 * and a date.
 */
#include "lib/text/string_tokenizer.h"
#include "lib/text/value_range.h"
#include "platform/values/text.h"

#include <cstdint>
#include <cstdlib>

using namespace vardel;

namespace {

/// Every call must move on, and find a token exactly when one was announced.
void readToTheEnd(StringTokenizer tokens, const QString& text)
{
    // A text of n characters allows n tokens and one last call that finds none; more means that a
    // call stood still.
    for (qsizetype calls = 0; calls <= text.size(); ++calls) {
        const bool announced = tokens.hasMoreTokens();
        if (announced == (tokens.nextToken() == StringTokenizer::None) ||
            tokens.svalue().size() > text.size())
            std::abort();
        if (!announced)
            return;
    }
    std::abort();
}

} // namespace

// The input is "separators|text".
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString input = fromWindowsLatin1({data, static_cast<qsizetype>(size)});
    // Only the first bar divides; later ones stay in the text.
    const QString text = input.section(u'|', 1);

    StringTokenizer tokens{text, input.section(u'|', 0, 0)};
    readToTheEnd(tokens, text);
    tokens.parseNumbers();
    tokens.returnSeparators();
    readToTheEnd(tokens, text);

    for (const Value& value : {Value{5}, Value{"M"}, Value{QDate{2015, 3, 5}}}) {
        const zelvRange range{"code", value.typeLetter(), text};
        if (range.isElement(value) && !range.isValid())
            std::abort();
    }
    return 0;
}
