#pragma once

#include <string>
#include <vector>

#include "app/files/json_record.h"

namespace mindloft {

/// A place on the map (`LN`) and the question that it showed (`LQ`).
struct Level {
  int LN = 0, LQ = 0;
  JSON_MEMBERS(LN, LQ)

  bool operator==(const Level&) const = default;
};

/// The player's progress and purse. `ProfileManager::CreateProfile` gives the starting values.
struct UserProfile {
  std::string UserId;
  int Coin = 0, Hint = 0, Skip = 0;
  /// The level that the player stands at, and the highest that is unlocked.
  int LevelIndex = 0, OpenedLevel = 0;
  std::vector<Level> PassedLevels, SkippedLevels;
  /// The daily questions already solved.
  std::vector<int> DailyLevels;
  JSON_MEMBERS(UserId, Coin, Hint, Skip, LevelIndex, OpenedLevel, PassedLevels, SkippedLevels, DailyLevels)

  bool operator==(const UserProfile&) const = default;
};

}  // namespace mindloft
