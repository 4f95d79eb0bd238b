#pragma once

#include <QString>

#include <optional>

namespace vardel::xml {

/// The bytes that a verifier digests: Canonical XML 1.0, without comments, of an element taken as a
/// document of its own. Nothing when it is not well-formed.
std::optional<QByteArray> canonicalForm(const QString& element);

} // namespace vardel::xml
