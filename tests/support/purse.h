#pragma once

#include <ostream>
#include <string>

#include "app/app_constants.h"
#include "app/files/file_utilities.h"
#include "app/user_profile.h"

namespace mindloft {

/// What a player owns, or wins.
struct Purse {
  int coins = 0, hints = 0, skips = 0;

  /// As the profile's file has it.
  static Purse Stored() {
    const UserProfile user =
        FileUtilities::ReadRecord<UserProfile>(AppConstants::LocalFileUserProfile).value();
    return {user.Coin, user.Hint, user.Skip};
  }
  /// What a player takes that picture and number to mean.
  static Purse Shown(const std::string& picture, int count) {
    return {picture == "brain" ? count : 0, picture == "light-bulb" ? count : 0,
            picture == "ui/skip" ? count : 0};
  }

  void operator+=(Purse other) { *this = {coins + other.coins, hints + other.hints, skips + other.skips}; }
  bool operator==(const Purse&) const = default;
  friend std::ostream& operator<<(std::ostream& out, Purse purse) {
    return out << purse.coins << " coins, " << purse.hints << " hints, " << purse.skips << " skips";
  }
};

}  // namespace mindloft
