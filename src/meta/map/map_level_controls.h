#pragma once

#include <vector>

#include "app/mono_singleton.h"
#include "app/user_profile.h"
#include "engine/localization/phrase.h"
#include "engine/render/sprite.h"

namespace mindloft {

class Image;
class Label;
class Window;

/// The map's windows and side buttons, and what follows a return from a level: an info card when one is due,
/// the marker's walk, then the lucky wheel or the next level's window.
class MapLevelControls : public MonoSingleton<MapLevelControls> {
  COMPONENT(MapLevelControls, MonoSingleton<MapLevelControls>)
  FIELDS(weeklyReviewButton, facebookButton, shopButton, levelWindow, infoWindow, finalWindow,
         quickInfoWindow, levelText, episodeText, infoName, infoText, quickInfoName, quickInfoText,
         characterLevelImage, characterInfoImage, characterQuickInfoImage, characters, infoCardKeys)
  HANDLERS(SetMapLevel, PlayLevel, CloseLevelWindow, OnInfoCardContinue, OnQuickInfoCardContinue,
           ShowPlaqueAds)

 public:
  /// Each character keeps the player company for this many levels.
  static constexpr int LevelsPerCharacter = 5;

  /// The level chosen in the level window.
  Level ActiveLevel;
  bool IsThaiFontEnabled = false;

  /// Opens a level's window and starts to load the level; beyond the end of the road, the final window.
  void SetMapLevel(int levelNo);
  void SetActiveLevel(int levelNo);
  void PlayLevel();
  void CloseLevelWindow();
  void ShowPlaqueAds();
  /// The journey episode that stands at a level, or 0.
  static int EpisodeAt(int levelNo);

  /// The return after a won level.
  void GetLevel();
  /// Any other return that leads on to the next level.
  void ReturnToMap();
  void ReturnToMapFromLuckyWheel();
  void CharacterAnimation(bool levelStartMove, bool playFirstTime);
  /// Opens the wheel if it is due, or else the next level's window, once the marker has landed.
  void CheckLuckyWheel();

  int CharacterCount() const { return static_cast<int>(characters.size()); }
  /// The character of a level; beyond the last one, any.
  Sprite GetCharacterSprite(int number) const;
  /// True once the player has come far enough to read that character's card.
  bool IsCharacterReached(int infoCardIndex) const;
  /// True when a character's card is due.
  bool CheckInfoCard() const;
  void OpenInfoCardPanel();
  void OnInfoCardContinue();
  void OpenQuickInfoCard(int infoCardIndex);
  void OnQuickInfoCardContinue();

  void CheckLanguage();
  void OnFacebookLoginChanged();

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

 private:
  void LeadOn(float infoCardDelay);
  void WalkOn();
  void Schedule(float seconds, std::function<void()> step);
  void FillCard(int index, Image& picture, Label& name, Label& text) const;

  Ref<Node> weeklyReviewButton, facebookButton, shopButton;
  Ref<Window> levelWindow, infoWindow, finalWindow, quickInfoWindow;
  Ref<Label> levelText, episodeText, infoName, infoText, quickInfoName, quickInfoText;
  Ref<Image> characterLevelImage, characterInfoImage, characterQuickInfoImage;
  std::vector<Sprite> characters;
  /// Parallel to `characters`. The key with "Name" appended gives the character's name.
  std::vector<Phrase> infoCardKeys;

  int tempLevelNo = 1;
  /// The next step of a return. It is dropped when the player opens a level or leaves the map first.
  RoutineHandle m_nextStep;
};

/// The panel that asks for leave to send notifications.
class NotificationPermissionControls : public Component {
  COMPONENT(NotificationPermissionControls, Component)
  HANDLERS(OpenApplicationSettings)

 public:
  /// The platform has no settings page to open.
  void OpenApplicationSettings() {}
};

}  // namespace mindloft
