#pragma once

#include <QString>

namespace vardel::services {

enum class Service { Reception, Queries };

/// One operation of the tax authority's e-invoice services.
struct Operation {
    /// What the library's callers call it.
    const char* key;
    Service service;
    /// What the service calls it.
    const char* name;
    const char* payloadWrapper;
    const char* answerElement;

    QString bodyElement() const;
    QString soapAction() const;
};

/// The operation of that key, whatever its case; null when there is none.
const Operation* findOperation(const QString& key);

} // namespace vardel::services
