/*
 * Filters swipes first by where they began, then by the compass letter of their whole
 * displacement.
 */
#include "mechanics/detectors/one_way_swipe.h"

namespace mindloft {

void OneWaySwipe::OnEnable() {
  Input::FingerSwiped().Add(this, [this](const Finger& finger) {
    if (!finger.BeganWithin(Owner())) return;
    if (direction == std::string(1, SwipeListener::GetSwipeDirection(finger.Displacement()))) onSwipe();
  });
}

REGISTER(OneWaySwipe)

}  // namespace mindloft
