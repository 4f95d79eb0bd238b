/*
 * Holds the XML scanners and cleaners to properties that need no expected result: what a scanner
 * returns is a piece of the document, and what a cleaner returns is no longer than it.
 */
#include "lib/text/xml_scanning.h"
#include "lib/text/xml_cleaning.h"

#include <QList>

#include <cstdint>
#include <cstdlib>

using namespace vardel;

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

// The input is "name|key|document".
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A part that is absent comes out of value() empty, and whatever follows a third bar is
    // ignored.
    const QByteArrayList parts = QByteArrayView{data, static_cast<qsizetype>(size)}.toByteArray().split('|');
    const QByteArray name = parts.value(0);
    const QByteArray key = parts.value(1);
    const QByteArray document = parts.value(2);
    // No terminator follows this copy, so that reading one byte too many is caught.
    const std::vector<char> text(document.begin(), document.end());

    for (int n = 0; n <= 3; ++n) {
        const QByteArray element = gettoken(text, name, n);
        // Elements count from 1 and end one short of getDepth: with a depth of 3, n = 1 and n = 2
        // must find one, n = 0 and n = 3 nothing.
        require(element.isEmpty() == (n < 1 || n >= getDepth(text, name)));
        require(element.isEmpty() || element.startsWith('<' + name));
        for (const QByteArray& piece :
             {element, getEnvToken(text, key, name, n), getOutToken(text, key, n),
              getNextToken(text, key, n, name), getValue(text), getInToken(text, key)})
            require(piece.isEmpty() || document.contains(piece));
    }
    for (const QByteArray& cleaned :
         {xCleanNS(document, name), xCleanPrefixes(document), xCleanTags(document)})
        require(cleaned.size() <= document.size());
    return 0;
}
