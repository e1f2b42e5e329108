/*
 * Lets a level react once to a pose, with the caller keeping the flag that remembers it.
 */
#include "mechanics/detectors/pose_watch.h"

#include <algorithm>

#include "mechanics/moves.h"

namespace mindloft {

bool FirstPose(bool& done, std::initializer_list<DeviceOrientation> poses, float sensitivity, bool open) {
  // The flag stays as it is while the watch is closed, so a pose already held counts at the first
  // open call.
  if (done || !open) return false;
  return FirstTime(done, std::ranges::any_of(poses, [&](DeviceOrientation pose) {
                     return GyroUtility::IsHeld(pose, sensitivity);
                   }));
}

bool WatchPose(bool& seen, DeviceOrientation pose, float sensitivity, Ref<TransitionSet> transitions) {
  if (!FirstPose(seen, {pose}, sensitivity)) return false;
  Play(transitions);
  return true;
}

void PoseWatchCellManager::OnStart() {
  BaseCellManager::OnStart();
  GyroUtility::ResetRotation();
}

REGISTER(PoseWatchCellManager)

}  // namespace mindloft
