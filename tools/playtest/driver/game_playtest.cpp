/*
 * Brings the game to a wanted screen and plays levels by the steps in their own files. Profiles
 * are written during a short run on an empty scene, which is shut down again so that the real
 * launch finds them stored. The waits look at `State`, which reads `Idle` until there is a game
 * manager, so they can begin before the main scene has loaded.
 */
#include "playtest/driver/game_playtest.h"

#include <fmt/core.h>

#include "app/profile_manager.h"
#include "app/settings.h"
#include "engine/platform/clock.h"
#include "engine/platform/preferences.h"
#include "play/game_manager.h"

namespace mindloft {
namespace {

/// How long a level may take from its last step to its success.
constexpr float FinalRoutineSeconds = 20;
/// How long a player looks at a new screen before touching it.
constexpr float LookSeconds = 0.5f;

std::string Lines(const Data& steps) {
  std::string lines;
  for (const Data& step : steps.OneOrMany()) lines += step.Text() + '\n';
  return lines;
}

// The map sorts by number, so 9 comes before 10, which sorting by file name would turn round.
std::map<int, std::filesystem::path> LevelFiles() {
  std::map<int, std::filesystem::path> files;
  std::error_code noLevels;
  // Given an error code, the iterator comes out empty for a folder that cannot be opened, where it
  // would otherwise throw.
  for (const auto& file : std::filesystem::recursive_directory_iterator(Content::Path("levels"), noLevels)) {
    const std::string name = file.path().stem();
    // Only names made wholly of digits count: "12.yaml" is question 12, while "12b.yaml" is passed
    // over.
    if (name.find_first_not_of("0123456789") == name.npos) files[std::stoi(name)] = file;
  }
  return files;
}

}  // namespace

std::vector<int> LevelScript::AllQuestions() {
  std::vector<int> questions;
  for (const auto& [question, file] : LevelFiles()) questions.push_back(question);
  return questions;
}

std::vector<int> LevelScript::Road() {
  std::vector<int> questions;
  for (const Data& question : Data::Load(Content::Path("road.yaml"))["questions"].OneOrMany()) {
    questions.push_back(question.Integer());
  }
  return questions;
}

LevelScript LevelScript::Load(int question) {
  const auto file = LevelFiles().extract(question);
  if (!file) throw ContentError(fmt::format("there is no question {}", question));
  const Data level = Data::Load(file.mapped());
  // A level that names no template uses its own number as the key: question 12 gets "12".
  return {level.Has("template") ? level["template"].Text() : std::to_string(question),
          Lines(level["solution"]), Lines(level["mistake"])};
}

void GamePlaytest::Start() {
  Launch();
  if (!WaitUntil([&] { return State() != GameState::Idle; }, 30)) throw StepError("the game does not start");
  Wait(LookSeconds);
}

void GamePlaytest::PrepareProfile(int level, const std::function<void(UserProfile&)>& change) {
  // The road and the profile manager need a running game, but the usual first screen would already
  // act on the data.
  Launch("");
  const std::vector<int> road = LevelScript::Road();
  UserProfile profile = ProfileManager::Instance().CreateProfile();
  profile.LevelIndex = profile.OpenedLevel = level;
  for (int passed = 1; passed < level; ++passed) {
    // For level 4 this stores levels 1 to 3 as passed and marks info cards 2 to 4. A level beyond
    // the end of the road is stored with question 0.
    profile.PassedLevels.push_back({passed, passed <= std::ssize(road) ? road[passed - 1] : 0});
    Preferences::SetInt(fmt::format("PlayerPrefKeyInfoCard{}", passed + 1), 1);
  }
  Settings::SetIsFirstLevelPlayed(true);
  Preferences::SetInt("firstInGame", 1);
  Preferences::SetInt("LastDailyReward", 1);
  Preferences::SetString("LastRewardTime", Clock::Now().ToString());
  // Runs after the defaults, so that it can override them, and before `SetUser`, so that its
  // changes to the profile are kept.
  if (change) change(profile);
  ProfileManager::Instance().SetUser(profile);
  host.Shutdown();
}

void GamePlaytest::StartOnMap(int level, const std::function<void(UserProfile&)>& change) {
  PrepareProfile(level, change);
  Start();
}

void GamePlaytest::OpenQuestion(int question) {
  if (State() == GameState::Idle) {
    // Without a preferences file the data is fresh, and `Start` would end up in the first level.
    if (!std::filesystem::exists(host.DataFolder() / "preferences.json")) PrepareProfile(2);
    Start();
  }
  // A finger still down from earlier steps would otherwise reach into the new level.
  LetGo();
  GameManager& manager = GameManager::Instance();
  manager.OpenQuestion(question);
  if (!WaitUntil([&] { return State() == GameState::Playing && manager.GetPrepareLevelGO(); }, 5)) {
    throw StepError(fmt::format("question {} does not open", question));
  }
  Wait(LookSeconds);
}

bool GamePlaytest::PlaySolution() {
  Play(LevelScript::Load(GameManager::Instance().ActiveLevel.LQ).solution);
  // The success may come a while after the last step. Fingers are lifted only afterwards, so a
  // solution may end with one held down.
  const bool solved = WaitUntilSolved();
  LetGo();
  return solved;
}

GameState GamePlaytest::State() const {
  // `Instance` is asked for only once a manager has been created or is found in the scene.
  const bool exists = host.IsRunning() && (GameManager::IsCreated() || Scene::FindOfType<GameManager>());
  return exists ? GameManager::Instance().State() : GameState::Idle;
}

void GamePlaytest::WaitFor(GameState state, float seconds) {
  if (WaitUntil([&] { return State() == state; }, seconds)) return;
  throw StepError(fmt::format("the state stays {} and does not become {}", NameOf(State()), NameOf(state)));
}

bool GamePlaytest::WaitUntilSolved() {
  return WaitUntil([&] { return IsSolved(); }, FinalRoutineSeconds);
}

UserProfile& GamePlaytest::Profile() const { return ProfileManager::Instance().User(); }

}  // namespace mindloft
