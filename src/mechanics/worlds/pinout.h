#pragma once

// The pin-out world: a wall to dig in and liquids that refill, none of which matters. It is won by laying the
// device the way that the question says.

#include "engine/host.h"
#include "mechanics/worlds/liquids.h"

namespace mindloft {

class DeformablePlane;
class Label;

/// A liquid world that refills every ten seconds, and waits for the device to lie face up or face down.
class GyroTestController : public LiquidWorldController {
  COMPONENT(GyroTestController, LiquidWorldController)

 public:
  DeviceOrientation targetOrientation = DeviceOrientation::Portrait;

  void OnUpdate() override;

 protected:
  /// In every frame in which the device lies as it should.
  virtual void OnTargetHeld() { OnSuccessDelegate(); }

 private:
  static constexpr float RefillSeconds = 10;

  float timer = RefillSeconds;
};

class PinoutGameController : public GyroTestController {
  COMPONENT(PinoutGameController, GyroTestController)
  FIELDS(deformableWall, minDrawDistance)

 public:
  /// Has a `DeformablePlane`.
  Ref<Node> deformableWall;
  /// How far the finger moves between two dents, in world units.
  float minDrawDistance = 10;

  void OnFingerDown(Vec2 fingerPosition) override;
  void OnFingerDrag(Vec2 fingerPosition) override;

  void OnStart() override;

 private:
  void DentWall();

  Ref<DeformablePlane> deformController;
  Vec2 lastDrawLocation{-200};
};

/// Draws the orientation that wins, and writes it into the question.
class PinoutCellManager : public ThreeDimWorldBaseCellManager {
  COMPONENT(PinoutCellManager, ThreeDimWorldBaseCellManager)
  FIELDS(questionText)

 public:
  Ref<Label> questionText;
  DeviceOrientation targetOrientation = DeviceOrientation::Unknown;

  void OnCreate() override;
  void OnStart() override;

 private:
  void ShowQuestion();
};

}  // namespace mindloft
