#pragma once

#include <QByteArray>

namespace vardel::signing {

/// The document, in Latin-1 or UTF-8 as charactersOf reads it, in plain ASCII: accented vowels and ñ lose
/// their marks, and every other character above 127 is deleted, as are tabs, carriage returns, apostrophes,
/// loose accents and bare ampersands. References to the ampersand and the angle brackets stay; any other
/// counts as its character. Markup stays markup: the apostrophes around a value of the XML declaration or of
/// a tag become quotes, and a quote between them `&quot;`; a tab or carriage return that alone parts the
/// attributes of a tag becomes a blank.
QByteArray cleaned(QByteArrayView document);

} // namespace vardel::signing
