#pragma once

#include "engine/animation/transition_set.h"
#include "mechanics/detectors/gyro_utility.h"
#include "mechanics/moves.h"

namespace mindloft {

/// For a level that waits for the device to be held a certain way: true in the first frame in which it is,
/// which also sets `seen` and plays `transitions`. A missing set is skipped.
inline bool WatchPose(bool& seen, DeviceOrientation pose, float sensitivity, Ref<TransitionSet> transitions) {
  if (!FirstTime(seen, GyroUtility::IsHeld(pose, sensitivity))) return false;
  Play(transitions);
  return true;
}

}  // namespace mindloft
