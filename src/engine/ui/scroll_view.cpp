/*
 * Slides the content between two anchored positions, which Ends works out afresh from the present
 * rectangles. Drags, glides and SetProgress all go through MoveTo, which keeps to that range and
 * to the enabled axes. While m_finger is set, drags move the content and OnLateUpdate measures
 * their speed; once it is 0, OnLateUpdate spends that speed as a glide.
 */
#include "engine/ui/scroll_view.h"

#include "engine/input/hit_test.h"

namespace mindloft {
namespace {

/// The share of a fling's speed that is left after a second.
constexpr float Glide = 0.1f;
/// In units per second.
constexpr float RestingSpeed = 10;

}  // namespace

REGISTER(ScrollView)

void ScrollView::OnCreate() {
  if (!content) content = Owner().Child(0);
  // Content that grows then does so away from its beginning.
  content->SetPivot({horizontal ? 0 : content->Pivot().x, vertical ? 1 : content->Pivot().y});
  SetProgress(Vec2(0));
}

std::pair<Vec2, Vec2> ScrollView::Ends() const {
  const Rect view = Owner().LocalRect();
  const Rect own = content->LocalRect();
  const Vec2 scale = content->LocalScale();
  const Vec2 corner = Vec2(content->LocalPosition()) + Vec2(own.min.x, own.max.y) * scale;
  // Here the top left corners of content and view meet. With a view 300 high and content 800 high,
  // the end lies 500 above this.
  const Vec2 start = content->AnchoredPosition() + Vec2(view.min.x, view.max.y) - corner;
  const Vec2 overflow = glm::max(own.Size() * scale - view.Size(), Vec2(0));
  return {start, start + Vec2(-overflow.x, overflow.y)};
}

Vec2 ScrollView::Progress() const {
  const auto [start, end] = Ends();
  return glm::abs(content->AnchoredPosition() - start) / glm::max(glm::abs(end - start), Vec2(1));
}

void ScrollView::SetProgress(Vec2 progress) {
  const auto [start, end] = Ends();
  m_velocity = Vec2(0);
  MoveTo(start + (end - start) * progress);
}

void ScrollView::MoveTo(Vec2 position) {
  const auto [start, end] = Ends();
  // The end lies left of the start but above it, so which of the two is smaller differs by axis.
  const Vec2 allowed = glm::clamp(position, glm::min(start, end), glm::max(start, end));
  const Vec2 now = content->AnchoredPosition();
  const Vec2 next{horizontal ? allowed.x : now.x, vertical ? allowed.y : now.y};
  if (next != now) content->SetAnchoredPosition(next);
}

void ScrollView::OnDragBegin(const Finger& finger) {
  if (m_finger == 0) m_finger = finger.id;
}

void ScrollView::OnDragMove(const Finger& finger, Vec2 from) {
  if (finger.id != m_finger) return;
  m_dragged = ScreenToLocal(Owner(), finger.position) - ScreenToLocal(Owner(), from);
  MoveTo(content->AnchoredPosition() + m_dragged);
}

void ScrollView::OnDragEnd(const Finger& finger) {
  if (finger.id != m_finger) return;
  m_finger = 0;
  if (finger.phase != FingerPhase::Ended) m_velocity = Vec2(0);
}

void ScrollView::OnLateUpdate() {
  const float seconds = Time::UnscaledDelta();
  if (m_finger != 0) {
    // Emptied each frame, so that a finger held still brings the speed down and then lets go
    // without a fling.
    const Vec2 dragged = std::exchange(m_dragged, Vec2(0));
    // At 60 frames per second this goes a third of the way to the newest speed, which evens out
    // jitter.
    if (seconds > 0) m_velocity = Lerp(m_velocity, dragged / seconds, std::min(1.f, seconds * 20));
    return;
  }
  m_velocity *= glm::length(m_velocity) > RestingSpeed ? std::pow(Glide, seconds) : 0;
  // Runs at rest too, which brings the content back into range after a size has changed.
  MoveTo(content->AnchoredPosition() + m_velocity * seconds);
}

void ScrollView::OnDisable() {
  m_finger = 0;
  m_velocity = Vec2(0);
}

}  // namespace mindloft
