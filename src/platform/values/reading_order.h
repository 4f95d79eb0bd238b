#pragma once

#include <QStringView>

#include <cstdint>
#include <vector>

namespace vardel {

/// What a text is sorted by when the user sorts a grid, in the order in which a Spanish reader looks for
/// it: an accented letter goes with its letter, Ñ comes between N and O, blanks and signs come before
/// digits and digits before letters. Accents, and then case, decide only between texts that are otherwise
/// alike. Trailing blanks count for nothing. Two keys compare as their texts do.
using ReadingKey = std::vector<std::uint32_t>;

ReadingKey readingKey(QStringView text);

} // namespace vardel
