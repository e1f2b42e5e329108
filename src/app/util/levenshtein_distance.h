#pragma once

#include <string_view>

namespace mindloft::LevenshteinDistance {

/// The fewest insertions, deletions and substitutions of UTF-16 units that turn one text into the other.
int Compute(std::string_view s, std::string_view t);
/// The same distance, but an empty text is an argument error.
int GetDamerauLevenshteinDistance(std::string_view s, std::string_view t);

}  // namespace mindloft::LevenshteinDistance
