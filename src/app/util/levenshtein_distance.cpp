/*
 * Finds the edit distance with two rows of the usual table instead of the whole of it.
 */
#include "app/util/levenshtein_distance.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <vector>

#include "app/util/string_extensions.h"

namespace mindloft::LevenshteinDistance {

int Compute(std::string_view s, std::string_view t) {
  const std::u16string from = StringExtensions::ToUtf16(s);
  std::vector<int> previous(from.size() + 1), current(previous.size());
  // Reaching an empty text from the first k units takes k deletions. If `t` is empty, this row is
  // already the answer.
  std::iota(previous.begin(), previous.end(), 0);
  for (const char16_t unit : StringExtensions::ToUtf16(t)) {
    current[0] = previous[0] + 1;
    for (size_t k = 0; k < from.size(); ++k) {
      // The three choices are deletion, insertion and substitution, the last free for equal units.
      // From "ab" to "b" the row 0 1 2 becomes 1 1 1, so the distance is 1.
      current[k + 1] = std::min({current[k] + 1, previous[k + 1] + 1, previous[k] + (unit != from[k])});
    }
    previous.swap(current);
  }
  return previous.back();
}

int GetDamerauLevenshteinDistance(std::string_view s, std::string_view t) {
  if (s.empty() || t.empty()) throw std::invalid_argument("String Cannot Be Null Or Empty");
  return Compute(s, t);
}

}  // namespace mindloft::LevenshteinDistance
