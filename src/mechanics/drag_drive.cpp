/*
 * Turns a handle's place into a clamped value and plays the pay-off at the first passing.
 */
#include "mechanics/drag_drive.h"

#include <algorithm>

#include "mechanics/moves.h"

namespace mindloft {

float DragDrive::ValueAt(const Node& handle) const {
  // `std::clamp` needs ordered bounds; if `min` exceeds `max`, the value is simply `max`.
  return std::clamp(offset + rate * HalfTravel(handle), std::min(min, max), max);
}

float Drive(bool& watching, const DragDrive& drive, const Node& handle, Ref<TransitionSet> payOff) {
  const float value = drive.ValueAt(handle);
  if (watching && drive.Passes(value)) {
    watching = false;
    Play(payOff);
  }
  return value;
}

}  // namespace mindloft
