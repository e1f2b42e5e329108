#pragma once

/// The rules of a survey, which the content build holds its answers to.
namespace mindloft::Survey {

inline constexpr int AnswersToFind = 5;
/// How many letters of a guess may be wrong, missing or too many.
inline constexpr int ForgivenSlips = 2;
/// With those slips, almost anything would pass for a shorter answer.
inline constexpr int ShortestAnswer = 5;
/// Two answers must differ by more than this, or a guess with its slips could come as near to either.
inline constexpr int LeastApart = 2 * ForgivenSlips;

}  // namespace mindloft::Survey
