// Which question a level or a day has.

#include <fmt/format.h>

#include "app/app_constants.h"
#include "app/files/file_utilities.h"
#include "app/util/utility_extensions.h"
#include "engine/platform/clock.h"
#include "engine/platform/files.h"
#include "play/game_manager.h"

namespace mindloft {
namespace {

// Played when a level number is below 1, beyond the last level or without an entry in the list.
constexpr int FallBackQuestion = 22;

/// Throws unless `date` is a real date in the form "dd/MM/yyyy".
int DayOfMonth(const std::string& date) {
  std::optional<DateTime> parsed;
  // The length is tested first, so the indexes and the slices below stay within the text.
  if (date.size() == 10 && date[2] == '/' && date[5] == '/') {
    // Turns the parts round: "dd/MM/yyyy" becomes "yyyy-MM-ddT00:00:00Z", which leaves it to the
    // parser to reject a day or month that does not exist.
    parsed = DateTime::Parse(
        fmt::format("{}-{}-{}T00:00:00Z", date.substr(6), date.substr(3, 2), date.substr(0, 2)));
  }
  if (!parsed) throw std::invalid_argument("Not a date: " + date);
  return parsed->Day();
}

}  // namespace

// The path is fixed when this is called, the file is read when the returned function runs. A file
// that cannot be read is parsed as empty text.
std::function<std::optional<QuestionPool>()> GameManager::PackagedPoolReader() {
  return [file = Content::Path(PackagedQuestionPool)] {
    return FromJson<QuestionPool>(ReadFileWhole(file).value_or(""));
  };
}

// An empty pool stands in when reading throws or yields nothing, so callers can search the result
// without a check.
const QuestionPool& GameManager::PackagedPool() {
  static const QuestionPool none;
  const std::optional<QuestionPool>* pool = nullptr;
  UtilityExtensions::TryOrPrint(this, [&] { pool = &m_questions.Get(); });
  return pool && *pool ? **pool : none;
}

const std::vector<Question>& GameManager::Questions() { return PackagedPool().Questions; }

const std::vector<DailyQuestion>& GameManager::DailyQuestions() {
  // The list is kept once it has entries; while it is empty, the next call reads the local file
  // again.
  if (m_dailyQuestions.empty()) {
    const auto pool = FileUtilities::ReadRecordOrSetAside<QuestionPool>(AppConstants::LocalFileQuestionPool);
    if (pool) m_dailyQuestions = pool->DailyQuestions;
  }
  return m_dailyQuestions;
}

// The road is searched before the other questions. An unknown number gives a default Question,
// with No 0 and Type Default.
Question GameManager::FindQuestion(int questionNo) {
  const QuestionPool& pool = PackagedPool();
  for (const std::vector<Question>* list : {&pool.Questions, &pool.OffRoadQuestions}) {
    const auto found = std::ranges::find(*list, questionNo, &Question::No);
    if (found != list->end()) return *found;
  }
  return {};
}

int GameManager::GetQuestionNoFromPool(int levelNo) {
  Log::Info(fmt::format("levelNo == {}, AppConstants.GameDataLastLevel = {}", levelNo,
                         AppConstants::GameDataLastLevel));
  // Beyond the last level the fall-back is expected and passes without a warning; the next check
  // guards the index and does warn.
  if (levelNo > AppConstants::GameDataLastLevel) return FallBackQuestion;
  if (levelNo < 1 || levelNo > std::ssize(Questions())) {
    Log::Warning(fmt::format("The question list has no level {}", levelNo));
    return FallBackQuestion;
  }
  // Levels count from 1 and the list from 0, so level 1 reads entry 0.
  const int questionNo = Questions()[levelNo - 1].No;
  Log::Info(fmt::format("Questions[levelNo - 1].No = {}", questionNo));
  return questionNo;
}

// The first entry for today's day of the month wins, and 0 means that there is none. Entries are
// parsed up to the match, so a malformed date among them throws to the caller.
int GameManager::GetDailyQuestionNo() {
  const int today = Clock::DeviceNow().Day();
  for (const DailyQuestion& entry : DailyQuestions()) {
    if (DayOfMonth(entry.Date) == today) return entry.QuestionNo;
  }
  return 0;
}

// The survey types share one template each; otherwise the number is the key, so a Default question
// 22 gives "22". An unknown number also gives itself, which lets LevelDesignerControls test
// whether its template exists.
std::string GameManager::DecidePrefabType(int questionNumber) {
  const int type = FindQuestion(questionNumber).Type;
  Log::Info(fmt::format("questionNumber === {},question.Type = {}", questionNumber, type));
  if (type == QuestionTypes::Percent94Text) return AppConstants::AddressablesPercent94Text;
  if (type == QuestionTypes::Percent94Image) return AppConstants::AddressablesPercent94Image;
  return std::to_string(questionNumber);
}

}  // namespace mindloft
