/*
 * Picks out the touches that reach its node and passes them to handlers that derived classes can
 * override. The base handlers keep the id of one followed finger.
 */
#include "mechanics/detectors/single_touch_controller.h"

#include "mechanics/detectors/screen_location_utility.h"

namespace mindloft {

void SingleTouchController::OnStart() { Measure(); }

void SingleTouchController::Measure() {
  ScreenLocationUtility::CalculateAdjustments(Owner(), PositionAdjustment, ScaleAdjustment);
}

void SingleTouchController::OnEnable() {
  Input::FingerDown().Add(this, [this](const Finger& finger) {
    if (!finger.Reaches(Owner())) return;
    // Comes before the handler, so that an override already finds the adjustments fresh.
    Measure();
    HandleFingerDown(finger);
  });
  Input::FingerUp().Add(this, [this](const Finger& finger) {
    // The followed finger is reported wherever it lifts; another one only over the node.
    if (finger.id == currentFinger || finger.Reaches(Owner())) HandleFingerUp(finger);
  });
  Input::FingerTapped().Add(this, [this](const Finger& finger) {
    if (finger.Reaches(Owner())) HandleFingerTap(finger);
  });
}

void SingleTouchController::OnDisable() {
  for (Event<Finger>* event : {&Input::FingerDown(), &Input::FingerUp(), &Input::FingerTapped()})
    event->Remove(this);
  // With the handlers removed, a lift would go unheard and the old id would linger.
  currentFinger = 0;
}

void SingleTouchController::HandleFingerDown(const Finger& finger) {
  if (!CurrentFinger()) currentFinger = finger.id;
}

void SingleTouchController::HandleFingerUp(const Finger& finger) {
  if (finger.id == currentFinger) currentFinger = 0;
}

REGISTER(SingleTouchController)

}  // namespace mindloft
