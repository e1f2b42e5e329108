#pragma once

#include <algorithm>
#include <string_view>

#include "app/util/levenshtein_distance.h"
#include "app/util/string_extensions.h"

/// The rules of a survey, which the content build holds its answers to.
namespace mindloft::Survey {

inline constexpr int AnswersToFind = 5;

/// How many letters of a guess at `answer` may be wrong, missing or too many: none for a word of up to three,
/// so that a short Chinese answer is typed exactly, one up to five, and two for a long word.
inline int ForgivenSlips(std::string_view answer) {
  const int length = static_cast<int>(StringExtensions::ToUtf16(answer).size());
  return std::clamp((length - 2) / 2, 0, 2);
}

/// How far the guess is from `answer`, or -1 when it is farther than the slips forgiven there.
inline int Nearness(std::string_view guess, std::string_view answer) {
  const int distance = LevenshteinDistance::Compute(guess, answer);
  return distance <= ForgivenSlips(answer) ? distance : -1;
}

/// Whether one guess, with the slips forgiven at each, could be taken for either answer.
inline bool CouldBeConfused(std::string_view one, std::string_view other) {
  return LevenshteinDistance::Compute(one, other) <= ForgivenSlips(one) + ForgivenSlips(other);
}

}  // namespace mindloft::Survey
