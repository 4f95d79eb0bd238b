#pragma once

#include <QString>

namespace vardel::signing {

/// The document in plain ASCII: accented vowels and ñ lose their marks, and every other character above
/// 127 is deleted, as are tabs, carriage returns, apostrophes, loose accents and bare ampersands.
/// References to the ampersand and the angle brackets stay; any other counts as its character.
QString cleaned(QStringView document);

} // namespace vardel::signing
