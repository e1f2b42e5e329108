#pragma once

/// The rules of a survey, which the content build holds its answers to.
namespace mindloft::Survey {

inline constexpr int AnswersToFind = 5;
/// How many letters of a guess may be wrong, missing or too many.
inline constexpr int ForgivenSlips = 2;
/// With those slips, almost anything would pass for a shorter answer.
inline constexpr int ShortestAnswer = 5;

}  // namespace mindloft::Survey
