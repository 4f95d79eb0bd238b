#pragma once

#include <memory>

namespace vardel {

template <auto release>
struct Releaser {
    template <typename Type>
    void operator()(Type* handle) const
    {
        release(handle);
    }
};

/// The owner of a C library's handle, as in CHandle<X509, X509_free>.
template <typename Type, auto release>
using CHandle = std::unique_ptr<Type, Releaser<release>>;

} // namespace vardel
