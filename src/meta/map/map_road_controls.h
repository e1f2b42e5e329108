#pragma once

#include <deque>
#include <map>
#include <vector>

#include "app/mono_singleton.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_clip.h"
#include "engine/content/template.h"
#include "engine/render/sprite.h"
#include "meta/map/map_button_click_manager.h"

namespace mindloft {

class BgNumberControl;
class CameraScrollControl;
class NumberButtonControls;
class SpriteRenderer;
class Window;

/// The player's marker. A tap opens the level that it stands on.
class MapPointerControl : public MapButtonClickManager {
  COMPONENT(MapPointerControl, MapButtonClickManager)
  FIELDS(spCharacter)

 public:
  /// The marker of the loaded map. Throws when there is none.
  static MapPointerControl& Instance();

  /// The level that it last landed on.
  int CurrentLevelIndex = 0;

  /// Shows the player's photo if there is one, or else the character of the current level.
  void SetCharacterImage();
  void SetFacebookImage(Sprite sprite);
  Sprite GetCurrentSprite() const;

  void OnClick() override;
  void OnCreate() override;
  void OnStart() override;

 private:
  Ref<SpriteRenderer> spCharacter;
};

/// The endless strip of pages. A few around the camera are active and the others rest in a pool. It numbers
/// and locks their buttons, and walks the marker from level to level. Lengths are world units.
class MapRoadControls : public MonoSingleton<MapRoadControls> {
  COMPONENT(MapRoadControls, MonoSingleton<MapRoadControls>)
  FIELDS(bgList, character, nextLevelEffect, numberCanvas, characterMoveClip, topObject, maxElemanOnList,
         topObjYPos, cameraScrollControl)

 public:
  /// The height of a page, and that of the marker above its button.
  static constexpr float stepPosValue = 40.6f, jumpValue = 4;

  /// The camera asks for a page when its y passes one of these.
  float UpThreshold() const { return m_upThreshold; }
  float DownThreshold() const { return m_downThreshold; }
  void AddNewBgUp();
  /// False when the first page is already the lowest.
  bool AddNewBgDown();
  /// What covers the upper end of the map.
  Window& TopObject() const { return *topObject; }
  Node& GetNumberCanvas() const { return *m_numberCanvas; }

  /// False while the marker walks on after a level.
  bool IsEnableButton() const { return m_buttonsEnabled; }
  void CheckToAddNumberButton(NumberButtonControls& button);
  /// Empty until that level's page has been built.
  Ref<NumberButtonControls> GetNumberButton(int number) const;
  Vec3 GetButtonPosition(int number) const;
  /// Unlocks the buttons of the levels behind the latest, and locks all others.
  void CheckOpenedLevels();
  void UnlockLatesetLevel();
  /// Leaves the latest level locked only while the marker is on its way there.
  void CheckToLockLatesetLevel();

  /// The highest open level.
  int GetUserCurrentLevel() const;
  /// The level that the marker stands on, or walks to.
  int GetCurrentLevelNo() const { return currentLevelNo; }
  /// Walks to the profile's level: silently when a level starts, and with `playFirstTime` after one.
  void MoveCharacterToNextPosition(bool levelStartMove, bool playFirstTime);
  void SetCameraPositionToCharacter();
  void PassedLevelAnim(int levelNo);

  void OnCreate() override;
  void OnStart() override;

 private:
  void InitBg();
  void AddNewBaseNumber();
  BgNumberControl& GetNextObject(int index);
  void UpdateListandPositions(int index, bool isUp);
  void UpdateThresholds();
  void ShowLock(NumberButtonControls& button) const;

  void MoveandUnlockLevel(NumberButtonControls& button);
  void CharacterIdleMove();

  /// Page k is built from template k modulo their number.
  std::vector<Template> bgList;
  Ref<MapPointerControl> character;
  Template nextLevelEffect, numberCanvas;
  AudioClip characterMoveClip;
  Ref<Window> topObject;
  /// How many pages are active. With fewer than four the two thresholds would cross.
  int maxElemanOnList = 4;
  float topObjYPos = 0;
  Ref<CameraScrollControl> cameraScrollControl;

  Ref<Node> m_numberCanvas;
  float m_upThreshold = 0, m_downThreshold = 0;
  bool m_buttonsEnabled = true;
  /// The page just above the active ones.
  int numberCounter = 0;
  int currentLevelNo = 0;
  /// The active pages from the bottom, and every page ever built by its index.
  std::deque<Ref<BgNumberControl>> numberBgList;
  std::map<int, Ref<BgNumberControl>> bgImagePool;
  /// The number of buttons on each template, and the first level of each page.
  std::vector<int> m_buttonCounts, baseNumberList;
  std::map<int, Ref<NumberButtonControls>> numberButtonList;
  /// The marker's walk or its endless bob.
  Animation m_motion;
};

}  // namespace mindloft
