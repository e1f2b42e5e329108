#pragma once

// Levels that wait for the device to be held a certain way.

#include <initializer_list>

#include "engine/animation/transition_set.h"
#include "mechanics/detectors/gyro_utility.h"
#include "play/base_cell_manager.h"

namespace mindloft {

/// For a watcher that acts once: true at the first call in which `open` holds and the device is held in one of
/// the poses, which also sets `done`. Sensitivity as in `GyroUtility`.
bool FirstPose(bool& done, std::initializer_list<DeviceOrientation> poses, float sensitivity, bool open = true);

/// The same for one pose, which also plays `transitions` then. A missing set is skipped.
bool WatchPose(bool& seen, DeviceOrientation pose, float sensitivity, Ref<TransitionSet> transitions);

/// The base of a level that watches the device's pose: the way it is held as the level starts is upright.
class PoseWatchCellManager : public BaseCellManager {
  COMPONENT(PoseWatchCellManager, BaseCellManager)

 public:
  void OnStart() override;
};

}  // namespace mindloft
