/*
 * Keeps one profile in memory and in a local file. `C_LoadUserProfile` reads the file, falls back
 * to a new profile, repairs the ranges and saves only if something differs from what was stored.
 * Changes are saved through `SaveProfile`, which moves an unreadable file out of the way before
 * writing in its place. A failed save is logged and thrown on to the caller, and `OnUpdate` tells
 * the player once the toast panel exists. `FixLevels` later matches the level lists to the
 * question numbers of a pool.
 */
#include "app/profile_manager.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "app/app_constants.h"
#include "app/device/native.h"
#include "app/files/file_utilities.h"
#include "app/ui/tips_panel.h"
#include "app/util/string_extensions.h"
#include "app/util/utility_extensions.h"
#include "engine/host.h"
#include "engine/localization/localization.h"
#include "engine/platform/files.h"

namespace mindloft {
namespace {

using AppConstants::LocalFileUserProfile;
using UtilityExtensions::Print;

/// What the player is told when progress cannot be saved.
constexpr char ProgressNotKept[] = "ProgressNotKept";
/// The last window of the map, which stands for the road's end.
constexpr int LastOpenedLevel = AppConstants::GameDataLastLevel + 1;

struct LoginEvents {
  Event<> changed;
};

// Keeps the first of equal entries and the order of the rest.
void RemoveDuplicates(std::vector<Level>& levels) {
  std::vector<Level> unique;
  for (const Level& level : levels) {
    if (std::ranges::count(unique, level) == 0) unique.push_back(level);
  }
  levels = std::move(unique);
}

/// Brings what another program, a damaged disk or an old version may have stored into the range that the
/// game counts on: levels on the road, no debts, and the map open past every level passed and up to every
/// level skipped.
void KeepInRange(UserProfile& profile) {
  for (int* count : {&profile.Coin, &profile.Hint, &profile.Skip}) *count = std::max(*count, 0);
  int opened = profile.OpenedLevel;
  for (std::vector<Level>* levels : {&profile.PassedLevels, &profile.SkippedLevels}) {
    // Levels off the road go first, so that a stray number cannot open the map in the loop below.
    std::erase_if(*levels, [](const Level& level) {
      return level.LN < 1 || level.LN > AppConstants::GameDataLastLevel;
    });
    // Converts to 1 for the passed list and 0 for the skipped one: passing level 7 opens level 8,
    // while skipping level 7 opens just level 7.
    const int beyond = levels == &profile.PassedLevels;
    for (const Level& level : *levels) opened = std::max(opened, level.LN + beyond);
  }
  profile.OpenedLevel = std::clamp(opened, 1, LastOpenedLevel);
  // A missing index takes the opened level, which may be one past the last playable level; the cap
  // therefore has to come after it.
  if (profile.LevelIndex < 1) profile.LevelIndex = profile.OpenedLevel;
  profile.LevelIndex = std::min(profile.LevelIndex, AppConstants::GameDataLastLevel);
}

}  // namespace

REGISTER(ProfileManager)

UserProfile& ProfileManager::User() {
  if (!m_user) m_user = CreateProfile();
  return *m_user;
}

void ProfileManager::SetUser(const UserProfile& user) {
  // Held before it is saved, so the new profile stays in use even when the save throws.
  m_user = user;
  SaveProfile();
}

void ProfileManager::SaveProfile() {
  try {
    const std::filesystem::path file = FileUtilities::GetWritablePath(LocalFileUserProfile);
    std::error_code absent;
    // The link itself is examined, so one that leads nowhere still counts as a file in the way.
    // The error code keeps a failed lookup from throwing.
    if (m_unreadFileInPlace && std::filesystem::exists(std::filesystem::symlink_status(file, absent)) &&
        !SetAside(file)) {
      throw std::runtime_error("The unreadable profile could not be set aside");
    }
    // Reached only when nothing is in the way any more. If setting aside fails, the flag stays up
    // and the next save tries again.
    m_unreadFileInPlace = false;
    FileUtilities::SerializeObjectToFile(ToJson(User()), LocalFileUserProfile);
  } catch (const std::exception& error) {
    Log::Warning(NotSaved + std::string(error.what()));
    m_tellOfUnsaved = !m_toldOfUnsaved;
    throw;
  }
}

void ProfileManager::OnUpdate() {
  // `IsCreated` is asked first because `Instance` would create a panel where there is none. Until
  // one exists, the message stays pending.
  if (!m_tellOfUnsaved || !TipsPanel::IsCreated()) return;
  m_tellOfUnsaved = false;
  m_toldOfUnsaved = true;
  TipsPanel::Instance().DisPlay(Localization::Translate(ProgressNotKept));
}

UserProfile ProfileManager::CreateProfile() const {
  return {.UserId = DeviceUniqueIdentifier(),
          .Coin = AppConstants::GameDataStartUpCoin,
          .Hint = AppConstants::GameDataStartUpHint,
          .Skip = AppConstants::GameDataStartUpSkip,
          .LevelIndex = 1,
          .OpenedLevel = 1};
}

void ProfileManager::C_LoadUserProfile() {
  const std::optional<UserProfile> stored = ReadStoredProfile();
  Print(this, DeviceUniqueIdentifier());
  if (!stored) Print(this, "Creating local profile...");
  UserProfile user = stored.value_or(CreateProfile());
  // The stored copy is left untouched, so the comparison below notices any repair made here.
  KeepInRange(user);
  // A profile that is stored as it is needs no writing, which spares a launch a synced write.
  if (stored && user == *stored) {
    m_user = std::move(user);
    return;
  }
  SetUser(user);
}

std::optional<UserProfile> ProfileManager::ReadStoredProfile() {
  std::optional<UserProfile> stored;
  // The flag goes up only when the read throws. A read that merely yields no profile leaves it
  // down, and the next save has nothing to set aside.
  m_unreadFileInPlace = !UtilityExtensions::TryOrPrint(
      this, [&] { stored = FileUtilities::ReadRecord<UserProfile>(LocalFileUserProfile); },
      "Setting the unreadable profile aside: ");
  return stored;
}

std::string ProfileManager::DeviceUniqueIdentifier() const {
  const std::string id = Native::AndroidId();
  // An id that trims to four characters or fewer gives way to the host's. A longer one is returned
  // untrimmed.
  return StringExtensions::Trim(id).size() > 4 ? id : Host::Current().DeviceId();
}

void ProfileManager::FixLevels(const std::vector<int>& road) {
  Print(this, "Fixing local profile..");
  // Works on a copy, so a level that the pool lacks throws without leaving the held profile half
  // changed.
  UserProfile fixed = User();
  std::vector<Level>& skipped = fixed.SkippedLevels;
  RemoveDuplicates(skipped);
  RemoveDuplicates(fixed.PassedLevels);
  for (const Level& passed : fixed.PassedLevels) {
    const auto last = std::ranges::find(skipped.rbegin(), skipped.rend(), passed.LN, &Level::LN);
    // `base()` of a reverse iterator points one element past it, so stepping on by one first
    // yields the very element that was found.
    if (last != skipped.rend()) skipped.erase(std::next(last).base());
  }
  int highest = 0;
  for (std::vector<Level>* levels : {&fixed.PassedLevels, &skipped}) {
    for (Level& level : *levels) {
      // Levels count from 1 and `road` from 0, so level 3 takes `road[2]`. Level 0 would wrap to a
      // huge index, for which `at` throws as it does for a level past the end.
      level.LQ = road.at(static_cast<size_t>(level.LN) - 1);
      highest = std::max(highest, level.LN);
    }
  }
  // With both lists empty this opens level 1.
  fixed.OpenedLevel = highest + 1;
  if (fixed.LevelIndex == 0) fixed.LevelIndex = fixed.OpenedLevel;
  SetUser(fixed);
}

Event<>& ProfileManager::FacebookLoginChanged() { return PerRun<LoginEvents>().changed; }

Routine ProfileManager::C_FacebookLogin() {
  co_await Seconds(1.5f);
  LoginWithFB();
}

void ProfileManager::OnHideGame(bool isGameShown) { Time::SetScale(isGameShown ? 1 : 0); }

void ProfileManager::ProcessAuthentication(bool success) {
  Print(this, success ? "Authenticated, checking achievements" : "Failed to authenticate");
}

void ProfileManager::ProcessLoadedAchievements(std::span<const std::string> achievements) {
  Print(this, achievements.empty() ? "Error: no achievements found"
                                   : fmt::format("Got {} achievements", achievements.size()));
}

void ProfileManager::DisplayProfile(const nlohmann::ordered_json& profile, int indentLevel) {
  // Two spaces for each level, so level 2 is indented by four. The level must not be negative,
  // since it becomes a string length.
  const std::string indent(2 * indentLevel, ' ');
  for (const auto& [key, value] : profile.items()) {
    if (value.is_object()) {
      Print(this, fmt::format("{}{}:", indent, key));
      DisplayProfile(value, indentLevel + 1);
    } else {
      // `dump` would put quotes around a string, so strings are taken out directly. Arrays are
      // dumped whole on one line.
      Print(this, fmt::format("{}{}: {}", indent, key,
                              value.is_string() ? value.get<std::string>() : value.dump()));
    }
  }
}

}  // namespace mindloft
