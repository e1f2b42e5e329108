#pragma once

#include <vector>

#include "meta/map/map_button_click_manager.h"

namespace mindloft {

class Label;
class SpriteRenderer;
class TransitionSet;

/// One level's button. Its node is named "Level" and the number.
class NumberButtonControls : public MapButtonClickManager {
  COMPONENT(NumberButtonControls, MapButtonClickManager)
  FIELDS(unlockedLevelTransitions, lockedLevelTransitions, lockedLevel, unsolvedLevel, glowEffect,
         episodeMark, numberText, lockedColor, unsolvedColor, solvedColor)

 public:
  int ButtonNumber() const { return buttonNumber; }
  void SetButtonNumber(int number);
  /// True while the button shows as unlocked.
  bool IsPassed() const { return m_unlocked; }
  void UnlockLevel() { ShowLock(false); }
  void LockLevel() { ShowLock(true); }
  /// Moves the number to the canvas that draws all numbers together.
  void SetNumberParent(Node& numberCanvas);

  void OnClick() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowLock(bool locked);
  Routine C_SetMapLevel();

  Ref<TransitionSet> unlockedLevelTransitions, lockedLevelTransitions;
  /// Faces that cover the plain one: while the level is locked, and while it is open but not yet solved.
  Ref<Node> lockedLevel, unsolvedLevel;
  /// Shown on the last level of each character, and on a journey episode.
  Ref<Node> glowEffect, episodeMark;
  Ref<Label> numberText;
  /// Of the number, on each face.
  Color lockedColor, unsolvedColor, solvedColor;
  int buttonNumber = 0;
  bool m_unlocked = false;
};

/// A character beside the road. It is a shadow until the player has reached it; then a tap opens its card.
class MapCharacterConrols : public MapButtonClickManager {
  COMPONENT(MapCharacterConrols, MapButtonClickManager)
  FIELDS(figure, shadowColor, unknownMark, knownMark, tapTransitions)

 public:
  /// Becomes that character, or leaves the map when there is none.
  void SetInfoCardIndex(int index);
  void Refresh();

  void OnClick() override;

 private:
  Ref<SpriteRenderer> figure;
  Color shadowColor;
  Ref<Node> unknownMark, knownMark;
  Ref<TransitionSet> tapTransitions;
  int infoCardIndex = 0;
};

/// One page of the map. Page templates repeat along the road, so numbers and characters are dealt out here.
class BgNumberControl : public Component {
  COMPONENT(BgNumberControl, Component)

 public:
  int BaseNumber() const { return baseNumber; }
  /// Numbers the buttons from `first` and registers them with the road.
  void SetBaseNumber(int first);
  int GetNumberCount() const { return static_cast<int>(numberButtons.size()); }
  void SetNumberPositions();
  void RefreshCharacters();

  // These four throw for a button that is not on this page.
  NumberButtonControls& GetNumberButton(int number) const { return *numberButtons.at(number - baseNumber); }
  Vec3 GetNumberPosition(int number) const { return GetNumberPositionIndex(number - baseNumber); }
  Vec3 GetNumberPositionIndex(int index) const { return numberButtons.at(index)->Owner().Position(); }
  int GetButtonNumber(int index) const { return numberButtons.at(index)->ButtonNumber(); }

  void OnCreate() override;

 private:
  /// Those below the page's node, in the order of the tree, which is that of the road.
  std::vector<Ref<NumberButtonControls>> numberButtons;
  std::vector<Ref<MapCharacterConrols>> m_characters;
  int baseNumber = 1;
};

}  // namespace mindloft
