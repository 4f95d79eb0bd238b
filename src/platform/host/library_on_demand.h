#pragma once

#include <QString>

#include <mutex>

namespace vardel {

/// A shared library that is loaded at the first call of one of its functions, and not at every start:
/// each would cost the start its loading, whether or not the user ever needs it. It stays loaded until
/// the program ends.
class LibraryOnDemand {
public:
    explicit LibraryOnDemand(const char* fileName) : m_fileName(fileName) {}

    /// One of its functions. Raises an Error when the library or the function cannot be found.
    void* function(const char* name);

private:
    const char* m_fileName;
    std::once_flag m_loading;
    void* m_library = nullptr;
    QString m_failure;
};

} // namespace vardel

/// Defines the function `name` of a C library's header as one that calls the library's own, found at its
/// first call. Its type is checked against the header's declaration.
#define VARDEL_ON_DEMAND(library, result, name, parameters, arguments)                                       \
    result name parameters                                                                                   \
    {                                                                                                        \
        static const auto found = reinterpret_cast<decltype(&(name))>((library).function(#name));            \
        return found arguments;                                                                              \
    }
