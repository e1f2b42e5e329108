#pragma once

#include "engine/scene/component.h"

namespace mindloft {

class TransitionSet;

/// Plays a transition set when the 2D collider on its node is clicked, whatever lies over it. Levels put one
/// on a prop that stands in for a button of the HUD.
class MenuButtonClickListener : public Component {
  COMPONENT(MenuButtonClickListener, Component)
  FIELDS(clickTranstions)
  HANDLERS(Click, Reset)

 public:
  void SetClickTransitions(Ref<TransitionSet> transitions) { clickTranstions = transitions; }
  void Click();
  void Reset() { isOverUI = false; }
  /// Notes and returns whether the pointer is on a listener's collider.
  bool OnFingerTap();

  void OnUpdate() override;

 private:
  Ref<TransitionSet> clickTranstions;
  Vec2 touchPos{0};
  bool isOverUI = false;
};

}  // namespace mindloft
