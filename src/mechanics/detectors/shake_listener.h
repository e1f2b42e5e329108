#pragma once

#include "play/base_cell_manager.h"

namespace mindloft {

/// Turns strong jolts of the device into steps of the level, up to `shakeCount` of them.
class ShakeListener : public Component {
  COMPONENT(ShakeListener, Component)
  FIELDS(ShakeDetectionThreshold, MinShakeInterval, cellManager, shakeCount)

 public:
  /// In g.
  float ShakeDetectionThreshold = 3.2f;
  /// Real seconds between two counted shakes.
  float MinShakeInterval = 0.2f;
  Ref<BaseCellManager> cellManager;
  /// A negative count never runs out.
  int shakeCount = 1;

  void OnStart() override { sqrShakeDetectionThreshold = ShakeDetectionThreshold * ShakeDetectionThreshold; }
  void OnUpdate() override;

 private:
  float sqrShakeDetectionThreshold = 0;
  /// The real time of the last counted shake.
  double timeSinceLastShake = 0;
  int counter = 0;
};

}  // namespace mindloft
