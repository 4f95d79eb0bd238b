#pragma once

#include <QByteArray>

// Rewrites an XML document by plain search, like the routines of xml_scanning.h.

namespace vardel {

/// Takes the prefix off the tags of one local name. An opening tag with attributes keeps its prefix.
QByteArray xCleanNS(const QByteArray& text, const QByteArray& localName);

/// Removes every declaration of a prefix, and takes the declared prefixes off the tags.
/// Prefixes in attribute names and in character data stay.
QByteArray xCleanPrefixes(const QByteArray& text);

/// The character data between the tags, each piece followed by one blank.
QByteArray xCleanTags(const QByteArray& text);

} // namespace vardel
