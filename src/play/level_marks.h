#pragma once

#include <fmt/format.h>

#include <string>

#include "app/app_constants.h"
#include "engine/platform/preferences.h"

namespace mindloft {

/// A level number as keys and statistics events write it.
inline std::string ThreeDigits(int level) { return fmt::format("{:03}", level); }

/// A preference that notes that something has happened at a level. It is never cleared.
struct LevelMark {
  std::string key;

  bool IsSet() const { return Preferences::GetInt(key) != 0; }
  void Set() const { Preferences::SetInt(key, 1); }

  static LevelMark Viewed(int level) { return {AppConstants::FIREBASE_LEVEL_VIEW_ + ThreeDigits(level)}; }
  static LevelMark HintBought(int level) {
    return {AppConstants::PlayerPrefKeyHintLevel + ThreeDigits(level)};
  }
  static LevelMark Rated(int level) { return {"level_" + ThreeDigits(level) + "_rate"}; }
  static LevelMark GiftClaimed(int level) { return Plain("rewardClaimed", level); }
  static LevelMark WheelOpened(int level) { return Plain(AppConstants::PlayerPrefKeyLuckyWheelLevel, level); }
  static LevelMark HintsOffered(int level) { return Plain(AppConstants::PlayerPrefKeyExtraHint, level); }
  static LevelMark Rewarded(int level) { return Plain(AppConstants::PlayerPrefKeyRewardedLevel, level); }

 private:
  static LevelMark Plain(const char* prefix, int level) { return {prefix + std::to_string(level)}; }
};

}  // namespace mindloft
