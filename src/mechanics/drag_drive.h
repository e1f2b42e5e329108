#pragma once

// A value that a handle drives while it is dragged: a dial's angle, how much of a picture is left.

#include "engine/animation/transition_set.h"
#include "engine/scene/node.h"

namespace mindloft {

/// Half of the handle's travel from where it started along one world axis (0 for x, 1 for y), from which the
/// value follows on a line and is clamped. It acts once, when the value passes its threshold.
struct DragDrive {
  int axis = 0;
  /// The handle's world coordinate along the axis as the level starts.
  float start = 0;
  /// The value at the start, and its change for each unit of half travel towards lower coordinates.
  float offset = 0, rate = 1;
  float min = 0, max = 1;
  float threshold = 0;
  /// Whether the value passes its threshold by rising above it, or by falling below it.
  bool rising = true;

  /// Half of the handle's travel, positive when it has gone left or down.
  float HalfTravel(const Node& handle) const { return (start - handle.Position()[axis]) * 0.5f; }
  float ValueAt(const Node& handle) const;
  bool Passes(float value) const { return rising ? value > threshold : value < threshold; }
  /// Whether the clamped value can pass its threshold at all.
  bool CanPass() const { return Passes(rising ? max : min); }
};

/// While `watching`, the value at the handle's present place; the first time it passes its threshold,
/// `watching` clears and `payOff` plays, if there is one.
float Drive(bool& watching, const DragDrive& drive, const Node& handle, Ref<TransitionSet> payOff);

}  // namespace mindloft
