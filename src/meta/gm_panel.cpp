/*
 * Lets testers jump to a level, add coins and wipe stored data. OnCreate hooks up the buttons and
 * then decides whether the panel and the log are on at all. The two number fields go through
 * NumberIn, so text that does not parse changes nothing.
 */
#include "meta/gm_panel.h"

#include <algorithm>
#include <utility>

#include "app/app_constants.h"
#include "app/util/string_extensions.h"
#include "engine/platform/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "meta/map/map_level_controls.h"
#include "meta/map/map_road_controls.h"
#include "play/game_manager.h"
#include "services/bridge/managers.h"

namespace mindloft {
namespace {

constexpr AppConstants::Configured DebugProjectId{"DebugProjectId"};
// Bounds the jump, since each level before the target may add a record to the profile.
constexpr int FarthestJump = 1000;

std::optional<int> NumberIn(const InputField& field) {
  try {
    return StringExtensions::ParseInt(field.Text());
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

REGISTER(GMPanel)

void GMPanel::OnCreate() {
  btn_level->onClick.Add(this, &GMPanel::SettingLevelClick);
  btn_clear->onClick.Add(this, &GMPanel::ClearEventClick);
  btn_Coin->onClick.Add(this, &GMPanel::AddCoinClick);
  const std::string debugId = DebugProjectId();
  // An empty debug identifier never matches, even if the bridge's own were empty too.
  const bool enabled = Host::Current().IsDevelopment() ||
                       (!debugId.empty() && Zq::CoreManager::Instance()->GetPrjid() == debugId);
  Log::SetEnabled(enabled);
  panel->SetActive(enabled);
}

void GMPanel::SettingLevelClick() {
  const int target = NumberIn(*input).value_or(0);
  if (target < 1 || target > FarthestJump) return;
  GameManager& game = GameManager::Instance();
  UserProfile& user = game.User();
  user.OpenedLevel = user.LevelIndex = target;
  // A jump to 4 adds whichever of levels 1 to 3 are missing. Records already there are kept, so no
  // level is listed twice.
  for (int level = 1; level < target; ++level) {
    if (std::ranges::find(user.PassedLevels, level, &Level::LN) != user.PassedLevels.end()) continue;
    user.PassedLevels.push_back({level, game.GetQuestionNoFromPool(level)});
  }
  game.SetState(GameState::Map);
  MapLevelControls::Instance().SetMapLevel(target);
  game.UpdateUserProfile();
  MapRoadControls::Instance().CheckOpenedLevels();
}

void GMPanel::AddCoinClick() {
  const std::optional<int> coins = NumberIn(*input_Coin);
  GameManager& game = GameManager::Instance();
  // The sum is made in 64 bits, where it cannot overflow, and is refused if it does not fit an
  // int.
  if (coins && std::in_range<int>(int64_t{game.User().Coin} + *coins)) game.AddUserCoin(*coins);
}

void GMPanel::ClearEventClick() {
  // Preferences go first, so they are cleared even if removing the folder fails, which is only
  // logged.
  Preferences::DeleteAll();
  Preferences::Save();
  try {
    std::filesystem::remove_all(Host::Current().DataFolder());
  } catch (const std::exception& error) {
    Log::Error(error.what());
  }
}

}  // namespace mindloft
