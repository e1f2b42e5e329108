#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace mindloft {

/// Lets a swipe take up to a second, from `Begin` until this is destroyed.
class PatientSwipes {
 public:
  PatientSwipes() = default;
  PatientSwipes(const PatientSwipes&) = delete;
  ~PatientSwipes();

  void Begin();

 private:
  bool m_begun = false;
};

/// Turns each swipe into a compass letter and the index of the area where it began. The areas are its
/// children; a `FingerSwipe` feeds it.
class SwipeListener : public Component {
  COMPONENT(SwipeListener, Component)
  FIELDS(SwipeAreas, OnFingerSwipeEvent)
  HANDLERS(OnFingerSwipe)

 public:
  /// A direction of 'N', 'E', 'S', 'W' or 'U', and an area's index.
  using FingerSwipe = Event<char, int>;

  std::vector<Ref<Node>> SwipeAreas;
  /// Raised once for every area that holds the swipe's start.
  FingerSwipe OnFingerSwipeEvent;

  /// A diagonal belongs to the earlier of N, E, S and W.
  static char GetSwipeDirection(Vec2 vector);
  void OnFingerSwipe(const Finger& finger);
  void OnStart() override { m_patience.Begin(); }

 private:
  PatientSwipes m_patience;
};

}  // namespace mindloft
