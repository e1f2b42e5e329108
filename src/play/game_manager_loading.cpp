// From a level number to a running level, and out of it again.

#include <fmt/format.h>

#include "app/util/utility_extensions.h"
#include "meta/popup_manager.h"
#include "play/base_cell_manager.h"
#include "play/game_manager.h"
#include "play/level_marks.h"

namespace mindloft {

// LevelIndex moves first and the save comes last, so what is written already names the new level.
Level GameManager::SetActiveLevel(int levelNo) {
  User().LevelIndex = levelNo;
  Activate({levelNo, GetQuestionNoFromPool(levelNo)});
  UpdateUserProfile();
  return ActiveLevel;
}

// A question on the road is played as its level: the first entry gives level 1. One that is not
// found there runs as level 0, which leaves LevelIndex alone and which RecordPassedLevel ignores.
Level GameManager::SetActiveQuestion(int questionNo) {
  const std::vector<Question>& road = Questions();
  const auto place = std::ranges::find(road, questionNo, &Question::No);
  if (place != road.end()) return SetActiveLevel(static_cast<int>(place - road.begin()) + 1);
  Activate({0, questionNo});
  return ActiveLevel;
}

// The level and its question are set before PrepareLevelPrefab, which reads both. Cancelling
// levelHandle ends a C_GetLevel that still waits for the level before.
void GameManager::Activate(Level level) {
  levelHandle.Cancel();
  ActiveLevel = level;
  CurrentQuestion = FindQuestion(level.LQ);
  PrepareLevelPrefab();
}

void GameManager::OpenQuestion(int questionNo) {
  if (levelUpGO) levelUpGO->Destroy();
  HideGuide();
  SetActiveQuestion(questionNo);
  GetLevel();
}

void GameManager::PrepareLevelPrefab() {
  LeaveActiveLevel();
  currentLevelPrefab = {};
  UpdateUIText();

  isLevelLoading = true;
  // Numbers the load so that a late answer is recognised: if a second load starts while request 1
  // is under way, levelRequest is 2 and the first callback returns, leaving isLevelLoading true
  // for the second.
  const int request = ++levelRequest;
  LoadTemplateAsync(DecidePrefabType(ActiveLevel.LQ), this, [this, request](Template loaded) {
    if (request != levelRequest) return;
    isLevelLoading = false;
    currentLevelPrefab = loaded;
    // Has to come before the new instance is made, since it destroys whatever level it finds in
    // the container.
    RemoveStrayLevels();
    currentLevelGO = PrepareLevelGO(loaded, levelContainer);
    // A missing template or a failed instantiation gives null; the flag then stays false and
    // C_GetLevel turns to the map.
    isLevelLoaded = static_cast<bool>(currentLevelGO);
  });
}

void GameManager::RemoveStrayLevels() {
  const auto strays = levelContainer->GetAllInChildren<BaseCellManager>();
  if (!strays.empty()) UtilityExtensions::Print(this, "Catched a bug!");
  for (const Ref<BaseCellManager>& stray : strays) stray->Owner().Destroy();
}

Ref<Node> GameManager::PrepareLevelGO(const Template& source, Ref<Node> parent) {
  return InstantiateLevel(source, parent, CurrentQuestion, ActiveLevel.LQ);
}

Ref<Node> GameManager::InstantiateLevel(const Template& source, Ref<Node> parent, const Question& question,
                                        int questionNo) {
  if (!source) return {};
  // Declared outside the try block so that the handler can destroy a half-prepared level.
  Ref<Node> instance;
  try {
    instance = Instantiate(source, parent);
    instance->SetName(std::to_string(questionNo));
    instance->SetLayer(Scene::LayerNumber(AppConstants::LayerQuestions));
    instance->Get<BaseCellManager>()->question = question;
    return instance;
  } catch (const std::exception& error) {
    Log::Fault(fmt::format("The level of question {} cannot be made: {}", questionNo, error.what()));
    if (instance) instance->Destroy();
    return {};
  }
}

void GameManager::LeaveActiveLevel() {
  isLevelLoaded = false;
  LeaveLevel(currentLevelGO);
}

void GameManager::LeaveLevel(Ref<Node>& instance) {
  // Emptying the caller's reference first makes a second call find nothing and return.
  const Ref<Node> level = std::exchange(instance, nullptr);
  if (!level) return;
  Scene::CancelRoutinesUnder(*level);
  for (const Ref<Node>& node : {level, successGO, failureGO, lookHintFirstGO}) {
    if (!node) continue;
    node->SetActive(false);
    node->Destroy();
  }
}

void GameManager::GetLevel() {
  if (IsDesignScene()) return SetState(GameState::LevelDesign);
  levelHandle.Cancel();
  levelHandle = Run(C_GetLevel());
}

void GameManager::PlayDodediDizezuzLevel() {
  SetState(GameState::DodediDizezuz);
  GetLevel();
}

// Waits for the load in progress, or starts one if there is none, as after a failed load. The
// level is marked as viewed only once it stands in the scene.
Routine GameManager::C_GetLevel() {
  PopupManager::Instance().ClearPopups();
  if (!isLevelLoaded && !isLevelLoading) PrepareLevelPrefab();
  while (isLevelLoading) co_await Seconds(0.01f);
  if (!isLevelLoaded) {
    co_await NextFrame();  // Whoever pressed Play may still be putting up a guide.
    co_return ShowMap();
  }
  LevelMark::Viewed(ActiveLevel.LN).Set();
  SetState(GameState::Playing);
  UpdateUserProfile();
  HintRewardButtonEvent()();
}

}  // namespace mindloft
