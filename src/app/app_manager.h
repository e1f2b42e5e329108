#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/content_records.h"
#include "app/mono_singleton.h"
#include "app/seeding.h"
#include "app/user_profile.h"

namespace mindloft {

class Label;
class LanguageSource;
class RichLabel;

enum class AppState { ONLINE, OFFLINE };

/// What happens when the game goes to the background, in this order.
enum class PauseStep { Notifications, DailyRewards, DailyChallenge };

/// Prepares the data folder and the languages at every launch, keeps the records that the whole game shares,
/// and sees to pausing and resuming.
class AppManager : public MonoSingleton<AppManager> {
  COMPONENT(AppManager, MonoSingleton<AppManager>)
  HANDLERS(RestartApplication)

 public:
  /// Refreshed every two seconds.
  AppState State = AppState::ONLINE;
  std::vector<std::string> RTLLangugages;
  /// The source of each loaded language.
  std::map<std::string, Ref<LanguageSource>> localizations;
  /// The languages whose text the next set-up reads again.
  std::vector<std::string> updatedLanguages;

  /// A manager with work to do on pause or resume subscribes to these in its create hook.
  static Event<>& Pausing(PauseStep step);
  static Event<>& Resumed();

  /// Makes the data folders and copies the seed files that this installation still lacks.
  void Initialize();
  void CheckNetworkState();
  /// Loads the first scene again.
  void RestartApplication();

  // Each of these two is read from its file once.
  const mindloft::CrossPromo& CrossPromo();
  const Version& DBVersion();
  CustomLocalNotifications& CustomNotifications();
  void SetCustomLocalNotifications();

  // The two journeys' own level lists. They stay unset, because episodes stand on the road.
  const std::optional<std::vector<Level>>& DodediDizezuzLevels() const { return dideraLevels; }
  const std::optional<std::vector<Level>>& RuvozivsJourneyLevels() const { return ruvozivsLevels; }

  /// The languages besides English.
  const std::vector<Language>& Languages();
  const std::vector<Language>& GetLanguages() { return Languages(); }
  bool IsRightToLeft(const std::string& language) const;
  /// A language's own name, ready for a label; "English" when it has none.
  std::string DisplayName(const Language& language) const;
  /// Gives the store its language sources and, on the first run, switches to the device's language.
  void C_MakeLocalizationSetUp();
  /// Lays out a label for the current language, after code has written `value` into it.
  void CheckAndFixRTL(Label& textInput, const std::string& value);
  void CheckAndFixRTL(RichLabel& textInput, const std::string& value);

  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  /// Marks the seed files copied once they are on disk.
  Routine C_SettleCopies();

  void LoadLanguage(const Language& language);
  void SwitchToSystemLanguage();

  RoutineHandle m_networkPoll;
  Seeding::Copies m_copies;
  std::vector<Language> m_languages;
  std::optional<Version> m_version;
  std::optional<mindloft::CrossPromo> crossPromo;
  std::optional<CustomLocalNotifications> customNotifications;
  std::optional<std::vector<Level>> dideraLevels, ruvozivsLevels;
};

}  // namespace mindloft
