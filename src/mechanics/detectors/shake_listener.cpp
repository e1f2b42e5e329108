/*
 * Steps the level at strong jolts, comparing squared lengths: the default 3.2 g becomes 10.24.
 */
#include "mechanics/detectors/shake_listener.h"

#include "engine/input/input.h"

namespace mindloft {

void ShakeListener::OnUpdate() {
  const Vec3 acceleration = Input::Acceleration();
  if (glm::dot(acceleration, acceleration) < sqrShakeDetectionThreshold) return;
  if (Time::UnscaledNow() < timeSinceLastShake + MinShakeInterval || counter == shakeCount) return;
  // Only a counted shake moves this time, so jolts within the interval do not prolong it.
  timeSinceLastShake = Time::UnscaledNow();
  ++counter;
  cellManager->NextStep();
}

REGISTER(ShakeListener)

}  // namespace mindloft
