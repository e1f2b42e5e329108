/*
 * Turns finger movements into pinches, twists and swipes on nodes. TwoFingerGesture picks its pair
 * when a finger comes down, claims both, and then compares the line between them from update to
 * update; its subclasses make a factor or an angle of the two lines. Enabled gestures share a
 * list, so that one can yield to another under the fingers' centre. The swipe classes listen to
 * finger events instead.
 */
#include "engine/input/gestures.h"

#include <algorithm>
#include <ranges>

namespace mindloft {
namespace {

std::vector<TwoFingerGesture*>& RunningGestures() { return PerRun<std::vector<TwoFingerGesture*>>(); }

}  // namespace

REGISTER(TwoFingerGesture)
REGISTER(PinchScale)
REGISTER(TwistRotate)
REGISTER(FingerSwipe)
REGISTER(MultiSwipe)

void TwoFingerGesture::OnEnable() {
  RunningGestures().push_back(this);
  Input::FingerDown().Add(this, &TwoFingerGesture::Consider);
}

void TwoFingerGesture::OnDisable() {
  std::erase(RunningGestures(), this);
  Input::FingerDown().Remove(this);
  // No finger has the id 0, so a gesture that is enabled again does not resume its old pair.
  m_first = m_second = 0;
}

void TwoFingerGesture::Consider(const Finger& second) {
  const Node& node = Owner();
  const auto isHeld = [](int id) { return Input::FindFinger(id) && Input::FindFinger(id)->IsDown(); };
  // A pair lasts while both fingers are down. Once one has lifted, a new finger can pair up with
  // the one that stayed.
  if ((isHeld(m_first) && isHeld(m_second)) || !second.Reaches(node)) return;

  // Newest first, so the pair is made with the latest other finger that qualifies.
  for (const Finger& first : Input::Fingers() | std::views::reverse) {
    if (first.id == second.id || !first.IsDown() || !first.Reaches(node)) continue;
    const auto isUnderCentre = [&](const TwoFingerGesture* gesture) {
      return !gesture->anywhere &&
             Input::IsWithin(gesture->Owner(), (first.position + second.position) * 0.5f);
    };
    const bool underFinger = Input::IsWithin(node, first.position) || Input::IsWithin(node, second.position);
    // Claiming does not keep other gestures from taking the same pair, so one node can be pinched
    // and twisted at once.
    if (anywhere || isUnderCentre(this) ||
        (underFinger && std::ranges::none_of(RunningGestures(), isUnderCentre))) {
      m_first = first.id;
      m_second = second.id;
      m_span = second.position - first.position;
      Input::Claim(first.id);
      Input::Claim(second.id);
      return;
    }
  }
}

void TwoFingerGesture::OnUpdate() {
  const Finger* first = Input::FindFinger(m_first);
  const Finger* second = Input::FindFinger(m_second);
  if (!first || !second) return;
  const Vec2 span = second->position - first->position;
  // Below one pixel a line has no useful direction or ratio; `m_span` then keeps the last longer
  // one.
  if (span == m_span || glm::length(span) < 1) return;
  const Vec2 before = std::exchange(m_span, span);
  if (glm::length(before) >= 1) OnSpanChanged(before, span);
}

void PinchScale::OnSpanChanged(Vec2 before, Vec2 now) {
  const float factor = glm::length(now) / glm::length(before);
  if (std::abs(factor - 1) < 1e-5f) return;
  const Vec3 scale = Owner().LocalScale();
  const float size = std::abs(scale.x);
  // Sign and proportions survive: (-2, 2, 1) with a factor of 5 and a limit of 8 becomes (-8, 8,
  // 4). `onPinch` still gets the unlimited 5.
  if (size > 0) Owner().SetLocalScale(scale / size * glm::clamp(size * factor, min, max));
  onPinch(factor);
}

void TwistRotate::OnSpanChanged(Vec2 before, Vec2 now) {
  // The signed angle between the lines needs no unwrapping: from 179 to -179 degrees it gives 2,
  // not -358.
  const float degrees = glm::degrees(std::atan2(before.x * now.y - before.y * now.x, glm::dot(before, now)));
  if (degrees == 0) return;
  Owner().SetAngle(Owner().Angle() + degrees);
  onTwist(degrees);
}

void FingerSwipe::OnEnable() {
  Input::FingerSwiped().Add(this, [this](const Finger& finger) {
    if (anywhere ? finger.Reaches(Owner()) : finger.BeganWithin(Owner())) onSwipe(finger);
  });
}

void MultiSwipe::Judge(const Finger& lifted) {
  const auto swipesAlong = [&](const Finger& finger) {
    const Vec2 way = finger.Displacement();
    // The length is tested before Normalized sees the vector, and 0.7 allows about 45 degrees to
    // either side of the lifted finger's way.
    return finger.id > m_lastUsedFinger && finger.phase != FingerPhase::Cancelled &&
           glm::length(way) >= Input::SwipeDistance &&
           glm::dot(Normalized(way), Normalized(lifted.Displacement())) > 0.7f && finger.Reaches(Owner());
  };
  if (!swipesAlong(lifted)) return;
  Vec2 sum{0};
  int count = 0;
  for (const Finger& finger : Input::Fingers() | std::views::filter(swipesAlong)) {
    sum += finger.Displacement();
    ++count;
  }
  if (count < fingers) return;
  // Uses up all fingers now on the screen, so the others of this swipe do not report it again as
  // they lift.
  m_lastUsedFinger = Input::Fingers().back().id;
  onSwipe(sum / static_cast<float>(count));
}

}  // namespace mindloft
