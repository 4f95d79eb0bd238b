#pragma once

#include "measure.h"
#include "platform/values/c_handle.h"

#include <QByteArray>

#include <libxml/parser.h>

#include <stdexcept>

namespace vardel::bench {

/// Milliseconds that libxml2 takes to parse a document into its tree.
inline double parsingTime(int runs, const QByteArray& document)
{
    double best = std::numeric_limits<double>::max();
    for (int run = 0; run < runs; ++run) {
        CHandle<xmlDoc, xmlFreeDoc> tree; // freed outside the time
        best = std::min(best, milliseconds([&] {
                            tree.reset(xmlReadMemory(document.data(), static_cast<int>(document.size()),
                                                     nullptr, nullptr, 0));
                        }));
        if (!tree)
            throw std::runtime_error("The document is not well-formed");
    }
    return best;
}

} // namespace vardel::bench
