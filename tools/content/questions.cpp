// Makes the question pool from road.yaml and the level files.

#include <fmt/format.h>

#include <charconv>
#include <filesystem>
#include <map>

#include "app/app_constants.h"
#include "app/files/file_utilities.h"
#include "engine/localization/phrase.h"
#include "engine/platform/files.h"
#include "engine/render/sprite.h"
#include "mechanics/kinds/survey.h"
#include "play/question.h"

namespace mindloft {
namespace {

namespace fs = std::filesystem;
using QuestionsByNumber = std::map<int, Question>;

/// Refuses answers that one guess with its forgiven slips could come near to both, in either language.
std::vector<Answer> ReadAnswers(const Data& list) {
  std::vector<Answer> answers;
  // The English and, if given, Chinese words of each answer already read. A new answer is compared
  // with these before its own are added, so its two forms are never held against each other.
  std::vector<std::vector<std::string>> formsSoFar;
  for (const Data& item : list.Items()) {
    const std::string text = item["en"].Text();
    if (text.empty()) item.Fail("an answer needs its English word");
    std::vector<std::string> forms{text};
    if (item.Has("zh")) forms.push_back(item["zh"].Text());
    for (const std::vector<std::string>& others : formsSoFar) {
      for (const std::string& form : forms) {
        for (const std::string& other : others) {
          if (Survey::CouldBeConfused(form, other))
            item.Fail(fmt::format("'{}' is too near to '{}'", form, other));
        }
      }
    }
    // `forms` is moved from here, so the record below takes its word from `text`.
    formsSoFar.push_back(std::move(forms));
    answers.push_back({item["ratio"].Integer(), text});
  }
  if (std::ssize(answers) < Survey::AnswersToFind) list.Fail("too few answers to win with");
  return answers;
}

/// A survey has no template of its own: its record carries the question and the answers.
void ReadSurvey(const Data& level, Question& question) {
  const Data shared = level["template"];
  if (shared.Text() == AppConstants::AddressablesPercent94Text) {
    question.Type = QuestionTypes::Percent94Text;
  } else if (shared.Text() == AppConstants::AddressablesPercent94Image) {
    question.Type = QuestionTypes::Percent94Image;
    question.Data = level["picture"].Text();
    if (!Sprite::Exists(question.Data)) level["picture"].Fail("unknown picture '" + question.Data + "'");
  } else {
    shared.FailUnknown("shared template", shared.Text(),
                       {AppConstants::AddressablesPercent94Text, AppConstants::AddressablesPercent94Image});
  }
  // The pool holds only the key; `AddInline` in the text step enters both languages under the same
  // key.
  question.Text = Phrase(level["question"]["en"].Text(), level["question"]["zh"].Text()).Key();
  question.Answers = ReadAnswers(level["answers"]);
}

QuestionsByNumber ReadLevels(const fs::path& folder) {
  QuestionsByNumber questions;
  if (!fs::exists(folder)) return questions;
  for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
    const std::string name = file.stem();
    Question question;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), question.No);
    // The whole stem must be a number that fits an int: `12.yaml` counts, while `12b.yaml` stops
    // the parse at the 'b' and is skipped.
    const bool isNumbered = error == std::errc() && end == name.data() + name.size();
    if (!isNumbered || file.extension() != ".yaml") continue;
    // A level without a `template` field is no survey and gets nothing but its number here.
    if (const Data level = Data::Load(file); level.Has("template")) ReadSurvey(level, question);
    questions[question.No] = question;
  }
  return questions;
}

// Returns a reference into `questions`, which must outlive it. A number without a level file fails
// at its place in road.yaml.
const Question& Named(const Data& number, const QuestionsByNumber& questions) {
  const auto found = questions.find(number.Integer());
  if (found == questions.end()) number.Fail(fmt::format("there is no levels/{}.yaml", number.Text()));
  return found->second;
}

}  // namespace

void BuildQuestions(const fs::path& source, const fs::path& packaged) {
  const Data road = Data::Load(source / "road.yaml");
  const QuestionsByNumber questions = ReadLevels(source / "levels");
  QuestionPool pool;

  // Starts as a copy of all the levels; those on the road are taken out, and the rest, in order of
  // number, are the off-road questions.
  QuestionsByNumber offRoad = questions;
  for (const Data& number : road["questions"].Items()) {
    pool.Questions.push_back(Named(number, questions));
    // `Named` has already shown that the level exists, so nothing left to erase means the number
    // came up earlier in the list.
    if (!offRoad.erase(number.Integer())) number.Fail("this question is on the road already");
  }
  for (const auto& [number, question] : offRoad) pool.OffRoadQuestions.push_back(question);

  // A rota shorter than the month starts over, so that every day has a question.
  const std::vector<Data> rota = road["daily"].Items();
  // With a rota of 10, day 11 takes index 10 % 10 = 0, the first entry again. An empty rota ends
  // the loop at once, before the remainder would divide by zero.
  for (size_t day = 1; day <= 31 && !rota.empty(); ++day) {
    const int number = Named(rota[(day - 1) % rota.size()], questions).No;
    pool.DailyQuestions.push_back({fmt::format("{:02}/01/2000", day), number});
  }

  // The checks above come before any writing, so a mistake leaves both copies of the pool as they
  // were.
  const std::string json = ToJson(pool) + '\n';
  WriteFileWhole(packaged / PackagedQuestionPool, json);
  WriteFileWhole(packaged / FileUtilities::SeedFolder / AppConstants::LocalFileQuestionPool, json);
}

}  // namespace mindloft
