/*
 * Checks the pose at each update and, at the first match, plays the transitions and may step the
 * level. `OnStart` resets the gyroscope's reference, so the roll counts from the way the device is
 * held then.
 */
#include "mechanics/detectors/gyro_utility.h"
#include "mechanics/moves.h"

namespace mindloft {

/// Waits for one pose of the device, once.
class OrientationListener : public Component {
  COMPONENT(OrientationListener, Component)
  FIELDS(cellManager, effectedObjects, isCallBaseNextStep, targetOrientation)
  HANDLERS(AfterSuccess, BeginTransitions, WaitAndGoToNextStep)

  Ref<BaseCellManager> cellManager;
  /// The one node whose transitions play.
  Ref<Node> effectedObjects;
  bool isCallBaseNextStep = false;
  DeviceOrientation targetOrientation = DeviceOrientation::Unknown;
  bool isChangeOriantation = false;

  void OnStart() override {
    if (!cellManager) cellManager = Owner().GetInParents<BaseCellManager>();
    GyroUtility::ResetRotation();
  }

  void OnUpdate() override {
    if (!isChangeOriantation && GyroUtility::IsHeld(targetOrientation, 0)) AfterSuccess();
  }

  // Does not look at `isChangeOriantation` itself: only `OnUpdate` is held back by it, and a call
  // through a handler plays and steps again.
  void AfterSuccess() {
    BeginTransitions();
    isChangeOriantation = true;
    if (isCallBaseNextStep) cellManager->NextStep();
  }

  void BeginTransitions() { Play(effectedObjects); }

  Routine WaitAndGoToNextStep() {
    co_await Seconds(3);
    AfterSuccess();
  }
};
REGISTER(OrientationListener)

}  // namespace mindloft
