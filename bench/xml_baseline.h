#pragma once

#include "measure.h"
#include "platform/values/c_handle.h"

#include <QByteArray>

#include <libxml/parser.h>

#include <malloc.h>
#include <stdexcept>

namespace vardel::bench {

/// Otherwise the heap goes back to the system after each run, and the baseline mostly measures page faults.
inline void keepFreedMemory()
{
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 16 << 20);
}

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
