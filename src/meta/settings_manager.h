#pragma once

#include "app/mono_singleton.h"
#include "engine/render/sprite.h"

namespace mindloft {

class Button;
class Image;
class Label;

/// The settings panel: the three switches, the language label, two one-time rewards and the links.
class SettingsManager : public MonoSingleton<SettingsManager> {
  COMPONENT(SettingsManager, MonoSingleton<SettingsManager>)
  FIELDS(musicButton, musicOn, musicOff, soundFXButton, soundOn, soundOff, vibrateButton, vibrateOn,
         vibrateOff, languageText, settingsPanel, mapButton, instagramRewardButton, followUs50BrainPoint,
         share50BrainPoint, crossPromoMapButton, PrivacyObj, Email, btn_moreGame)
  HANDLERS(OpenSettingPanel, CloseSettingPanel, ToggleMusic, ToggleSound, ToggleVibrate, Share, FollowUs,
           RateUs, Privacy, ContactUs, OpenOtherGames, ShowAdConsetPanel, LoginFacebook)

 public:
  void OpenSettingPanel();
  void CloseSettingPanel();

  void ToggleMusic();
  void ToggleSound();
  void ToggleVibrate();
  /// For a level that needs silence: switches the music off if it is on.
  void MuteMusicIfPlaying();
  /// Switches it on again if a level switched it off.
  void UnmuteMusicForLevel();

  void Share();
  void ShareReward();
  void FollowUs();
  void FollowReward();
  void RateUs();
  void Privacy();
  void ContactUs();
  void OpenOtherGames();
  void ShowAdConsetPanel();
  void LoginFacebook();

  void SetCurrentLanguageText();
  /// Counts its calls, across launches; true for the fourth.
  bool CheckNotificationPermission();

  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

 private:
  void OnInstagramRewardGiven(bool given);
  void OnShareRewardGiven(bool given);
  void OnFollowRewardGiven(bool given);
  void ShowBadge(Ref<Node> badge, const char* reward, bool given);
  void ShowSwitches();

  Ref<Image> musicButton, soundFXButton, vibrateButton;
  Sprite musicOn, musicOff, soundOn, soundOff, vibrateOn, vibrateOff;
  Ref<Label> languageText;
  Ref<Node> settingsPanel;
  /// Leaves the level, so it shows only while one is played.
  Ref<Node> mapButton;
  /// Each shows until its reward has been given.
  Ref<Node> instagramRewardButton, followUs50BrainPoint, share50BrainPoint;
  Ref<Node> crossPromoMapButton, PrivacyObj, Email;
  Ref<Button> btn_moreGame;

  bool muteAudioForLevel = false;
};

}  // namespace mindloft
