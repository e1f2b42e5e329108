#pragma once

#include <string>
#include <vector>

#include "app/files/json_record.h"

namespace mindloft {

/// The values of `Question::Type`. Only the two survey types change how a level is loaded.
namespace QuestionTypes {
enum : int { Default, Percent94Text, Percent94Image, Hidden, Video, Puzzle, PinOut, Illusion };
}

/// One answer to a survey question.
struct Answer {
  /// The percentage of people who gave it.
  int Ratio = 0;
  std::string Text;
  JSON_MEMBERS(Ratio, Text)
};

/// The content behind a level.
struct Question {
  /// Also the content key of the level's template, unless the type has a shared one.
  int No = 0;
  int Type = QuestionTypes::Default;
  /// For `Percent94Image`, the name of the picture.
  std::string Data;
  /// A translation key that is also its own fall-back.
  std::string Text;
  std::vector<Answer> Answers;
  JSON_MEMBERS(No, Type, Data, Text, Answers)
};

struct DailyQuestion {
  /// "dd/MM/yyyy"; only the day of the month counts.
  std::string Date;
  int QuestionNo = 0;
  JSON_MEMBERS(Date, QuestionNo)
};

/// The question list, as it is packaged and as it is seeded into the data folder.
struct QuestionPool {
  std::vector<DailyQuestion> DailyQuestions;
  /// In the order of the road: level 1 first.
  std::vector<Question> Questions;
  /// The questions that have no place on the road.
  std::vector<Question> OffRoadQuestions;
  JSON_MEMBERS(DailyQuestions, Questions, OffRoadQuestions)
};

/// Where the pool is within the packaged content.
inline constexpr char PackagedQuestionPool[] = "QuestionPoolFile";

}  // namespace mindloft
