#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace mindloft {

/// Follows one finger from going down until it lifts, and knows where its own node lies on the screen.
/// A finger that goes down on a popup or on the HUD is not reported.
class SingleTouchController : public Component {
  COMPONENT(SingleTouchController, Component)

 public:
  /// See `ScreenLocationUtility`. Measured at the start and as each finger goes down.
  Vec2 PositionAdjustment{0}, ScaleAdjustment{1};

  /// The finger being followed, or null.
  const Finger* CurrentFinger() const { return Input::FindFinger(currentFinger); }

  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual void HandleFingerDown(const Finger& finger);
  virtual void HandleFingerUp(const Finger& finger);
  virtual void HandleFingerTap(const Finger&) {}

 private:
  void Measure();

  /// A finger's id; 0 for none.
  int currentFinger = 0;
};

}  // namespace mindloft
