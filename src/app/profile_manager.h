#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/files/local_database.h"
#include "app/mono_singleton.h"
#include "app/user_profile.h"
#include "engine/render/sprite.h"

namespace mindloft {

/// The player as a social network knows them.
struct FacebookProfile {
  std::string userName;
  Sprite userPhoto;
};

/// Holds the one profile, and loads and saves it.
class ProfileManager : public MonoSingleton<ProfileManager> {
  COMPONENT(ProfileManager, MonoSingleton<ProfileManager>)
  FIELDS(facebookCharacterImage)

 public:
  Sprite facebookCharacterImage;
  DBStruct<UserProfile> remoteProfile;

  /// How the log line begins that says that a save failed, and why.
  static constexpr char NotSaved[] = "The profile was not saved: ";

  /// Change it in place, then save with `SetUser` or `SaveProfile`. Before the load it is a new profile.
  UserProfile& User();
  /// Holds the profile and saves it.
  void SetUser(const UserProfile& user);
  /// Throws when the file cannot be written; the stored profile is then the one from before. The first such
  /// failure of a run is also told to the player.
  void SaveProfile();
  UserProfile CreateProfile() const;
  /// Loads or creates the profile, and saves it unless it is stored just so. A damaged file is set aside, and
  /// what is out of range in a readable one is brought into it.
  void C_LoadUserProfile();
  std::string DeviceUniqueIdentifier() const;

  /// Brings the level lists in line with a question pool. Throws for a level that the pool lacks.
  template <class QuestionPool>
  void FixLocalProfile(const QuestionPool& localPool) {
    std::vector<int> road;
    for (const auto& question : localPool.Questions) road.push_back(question.No);
    FixLevels(road);
  }

  // No social network is connected, so nobody is ever logged in.
  static Event<>& FacebookLoginChanged();
  FacebookProfile& FacebookUser() { return facebook_user; }
  void SetFacebookUser(FacebookProfile user) { facebook_user = std::move(user); }
  bool IsFacebookLogin() const { return false; }
  void LoginWithFB() {}
  Routine C_FacebookLogin();
  void InitializeFacebook() {}
  void InitCallback() {}
  void AddBonusForCustomUsers() {}
  void OnHideGame(bool isGameShown);
  void ProcessAuthentication(bool success);
  void ProcessLoadedAchievements(std::span<const std::string> achievements);
  /// Logs each entry of a dictionary, nested ones further indented.
  void DisplayProfile(const nlohmann::ordered_json& profile, int indentLevel);

  void OnUpdate() override;

 private:
  std::optional<UserProfile> ReadStoredProfile();
  /// `road` holds the question number of each level.
  void FixLevels(const std::vector<int>& road);

  std::optional<UserProfile> m_user;
  FacebookProfile facebook_user;
  /// An unreadable profile is still in the place that a save would overwrite.
  bool m_unreadFileInPlace = false;
  /// The player is to be told, as soon as a toast can show, that progress is not being kept; once a run.
  bool m_tellOfUnsaved = false, m_toldOfUnsaved = false;
};

}  // namespace mindloft
