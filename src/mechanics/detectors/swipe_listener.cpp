#include "mechanics/detectors/swipe_listener.h"

#include "app/util/utility_extensions.h"
#include "engine/animation/transition_set.h"
#include "engine/input/drag.h"
#include "mechanics/detectors/screen_location_utility.h"

namespace mindloft {
namespace {

/// Counted, so that the threshold comes back whichever of several holders ends last.
struct Patience {
  int holders = 0;
  float previousTapThreshold = 0;
};

}  // namespace

void PatientSwipes::Begin() {
  if (std::exchange(m_begun, true)) return;
  Patience& patience = PerRun<Patience>();
  if (patience.holders++ == 0) patience.previousTapThreshold = Input::TapThreshold();
  Input::SetTapThreshold(1);
}

PatientSwipes::~PatientSwipes() {
  if (m_begun && --PerRun<Patience>().holders == 0)
    Input::SetTapThreshold(PerRun<Patience>().previousTapThreshold);
}

char SwipeListener::GetSwipeDirection(Vec2 vector) {
  if (vector.y >= std::abs(vector.x)) return 'N';
  if (vector.x >= std::abs(vector.y)) return 'E';
  if (-vector.y >= std::abs(vector.x)) return 'S';
  return -vector.x >= std::abs(vector.y) ? 'W' : 'U';
}

void SwipeListener::OnFingerSwipe(const Finger& finger) {
  // Flicking a piece aside is not a swipe.
  if (finger.startNode && finger.startNode->GetInParents<Drag>()) return;
  // Measured for each swipe, because a window can be resized while a level runs.
  Vec2 position, scale;
  ScreenLocationUtility::CalculateAdjustments(Owner(), position, scale);
  for (int i = 0; i < std::ssize(SwipeAreas); ++i) {
    if (ScreenLocationUtility::IsInsideRect(*SwipeAreas[i], finger.startPosition, position, scale)) {
      OnFingerSwipeEvent(GetSwipeDirection(finger.Displacement()), i);
    }
  }
}

/// Plays a node's transitions at every swipe that a `MultiSwipe` reports.
class MultiSwipeListener : public Component {
  COMPONENT(MultiSwipeListener, Component)
  FIELDS(targetObject)
  HANDLERS(OnMultiSwipe)

  Ref<Node> targetObject;

  void OnMultiSwipe(Vec2) {
    UtilityExtensions::Print(this, "Burda");
    Play(targetObject);
  }
};

REGISTER(SwipeListener)
REGISTER(MultiSwipeListener)

}  // namespace mindloft
