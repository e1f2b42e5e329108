#pragma once

#include "engine/content/reflect.h"

namespace mindloft {

/// Which screen the game is on. `Prepare`, `Paused` and `Popup` are never entered.
enum class GameState {
  Idle,
  Prepare,
  Playing,
  Paused,
  Success,
  LevelUp,
  DailyReward,
  DailyChallange,
  WeeklyReviews,
  Popup,
  LevelDesign,
  Map,
  LuckyWheel,
  DodediDizezuz,
};
ENUM_NAMES(GameState, Idle, Prepare, Playing, Paused, Success, LevelUp, DailyReward, DailyChallange,
           WeeklyReviews, Popup, LevelDesign, Map, LuckyWheel, DodediDizezuz)

}  // namespace mindloft
