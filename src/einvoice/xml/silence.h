#pragma once

#include <QScopeGuard>

#include <libxml/parser.h>

namespace vardel::xml {

/// The result tells of a failure; libxml2 would also print it, with a piece of the document.
[[nodiscard]] inline auto silenceErrors()
{
    const auto previous = xmlStructuredError;
    void* previousContext = xmlStructuredErrorContext;
    xmlSetStructuredErrorFunc(nullptr, [](void*, auto*) {});
    return qScopeGuard([=] { xmlSetStructuredErrorFunc(previousContext, previous); });
}

} // namespace vardel::xml
