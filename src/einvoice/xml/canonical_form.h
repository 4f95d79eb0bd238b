#pragma once

#include <QByteArray>

#include <optional>
#include <span>
#include <vector>

namespace vardel::xml {

/// The bytes that a verifier digests: Canonical XML 1.0, without comments, of an element in UTF-8 taken as a
/// document of its own. Nothing when it is not well-formed.
std::optional<QByteArray> canonicalForm(QByteArrayView element);

/// The same for several elements: those that are canonical as written are taken so, and the others parsed
/// together. Nothing when one of them is not well-formed.
std::optional<std::vector<QByteArray>> canonicalForms(std::span<const QByteArrayView> elements);

} // namespace vardel::xml
