/*
 * Carries a node along with the finger that picked it up and can glide it home afterwards.
 * OnDragBegin notes finger, parent and start, OnDragMove adds the finger's way to
 * `m_runningPosition` and places the node where Constrain allows, and OnDragEnd lets go before it
 * tells listeners. An `m_finger` of 0 means that nothing is dragged. Positions are in the space of
 * `m_parent`, so they start afresh when the node changes parents.
 */
#include "engine/input/drag.h"

#include <algorithm>

#include "engine/animation/flourish.h"
#include "engine/input/hit_test.h"
#include "engine/physics/physics_2d.h"
#include "engine/ui/canvas.h"

namespace mindloft {
namespace {

/// A piece with a collider moves at most this many pixels between two looks at the triggers.
constexpr float TriggerStride = 16;
/// How much of a piece, from its centre outwards, stays within its area.
constexpr float KeptInside = 130;
constexpr float GlideSeconds = 0.25f;

/// The upright box around a node's rectangle, in the local space of another.
Rect BoundsIn(const Node& space, const Node& node) {
  const Rect rect = node.LocalRect();
  // Starts inside out, so that the first corner sets both ends.
  Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const Vec2 corner : {rect.min, rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
    const Vec2 point = space.ToLocal(node.ToWorld(Vec3(corner, 0)));
    bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  }
  return bounds;
}

}  // namespace

REGISTER(DragArea)
REGISTER(Drag)

void Drag::SetInteractable(bool interactable) {
  m_interactable = interactable;
  if (!interactable) LetGo();
}

void Drag::LetGo() {
  m_finger = 0;
  m_lifted.reset();
  m_glide.Cancel();
}

void Drag::OnDisable() { LetGo(); }

void Drag::OnDragBegin(const Finger& finger) {
  if (!m_interactable || IsDragging()) return;
  Node& node = Owner();
  m_finger = finger.id;
  m_parent = node.Parent();
  m_runningPosition = m_start = node.AnchoredPosition();
  // A piece caught while it glides keeps its old home: sent back from 100 to 0 and caught at 40,
  // it still belongs at 0. This must be asked before the glide is cancelled.
  if (!m_glide.IsRunning()) m_home = m_start;
  m_glide.Cancel();
  m_lifted = AddFlourish(node);
  m_lifted->scale = Vec2(lift);
  if (raises) node.SetSiblingIndex(m_parent->ChildCount());
  onBegin(finger);
}

void Drag::OnDragMove(const Finger& finger, Vec2 from) {
  Node& node = Owner();
  const bool hasCollider = static_cast<bool>(node.GetInChildren<Collider2D>());
  // 40 pixels make 1 + 2 = 3 strides of about 13 pixels.
  const int strides =
      hasCollider ? 1 + static_cast<int>(glm::distance(from, finger.position) / TriggerStride) : 1;
  // A trigger's listener may let go midway, which sets `m_finger` to 0 and drops the remaining
  // strides.
  for (int i = 0; i < strides && finger.id == m_finger; ++i) {
    if (node.Parent() != m_parent) {
      m_parent = node.Parent();
      m_home = m_runningPosition = m_start = node.AnchoredPosition();
    }
    const Vec2 way = ScreenToLocal(*m_parent, finger.position) - ScreenToLocal(*m_parent, from);
    // Stays unconstrained, so a finger that overshoots an edge must come back to it before the
    // piece follows.
    m_runningPosition += way / static_cast<float>(strides);
    node.SetAnchoredPosition(Constrain(m_runningPosition));
    if (hasCollider) Physics2D::DetectTriggers();
  }
}

void Drag::OnDragEnd(const Finger& finger) {
  if (finger.id != m_finger) return;
  // Comes before `onEnd`, so that a glide started by a listener is not cancelled here.
  LetGo();
  const Vec2 dropped = Owner().AnchoredPosition();
  onEnd(finger);
  if (returns && IsRunning() && m_interactable && Owner().AnchoredPosition() == dropped) ReturnHome();
}

void Drag::ReturnHome() {
  LetGo();
  if (m_home) m_glide = Run(GlideTo(*m_home));
}

Routine Drag::GlideTo(Vec2 home) {
  const Vec2 from = Owner().AnchoredPosition();
  for (float t = 0; t < 1;) {
    co_await NextFrame();
    t = std::min(1.f, t + Time::Delta() / GlideSeconds);
    Owner().SetAnchoredPosition(Lerp(home, from, 1 - glm::smoothstep(0.f, 1.f, t)));
  }
}

Vec2 Drag::Constrain(Vec2 runningPosition) const {
  Vec2 position = runningPosition;
  if (confined) {
    const Rect allowed = AllowedPositions();
    position = glm::clamp(position, allowed.min, allowed.max);
  }
  position = glm::clamp(position, min, max);
  // A locked axis keeps its start, even outside the limits.
  return {horizontal ? position.x : m_start.x, vertical ? position.y : m_start.y};
}

Rect Drag::AllowedPositions() const {
  const Node& node = Owner();
  const Ref<DragArea> area = m_parent->GetInParents<DragArea>();
  const Rect field = BoundsIn(*m_parent, area ? area->Owner() : Canvas::Of(node)->Root().Owner());
  const Rect piece = BoundsIn(*m_parent, node);
  // A piece 100 wide keeps 50 and stays inside whole; one 400 wide keeps 130 and may overhang by
  // 70.
  const Vec2 margin = glm::min(piece.Size() * 0.5f, Vec2(KeptInside));
  // Leads from the middle of the box to the anchored position, which is what gets clamped.
  const Vec2 shift = node.AnchoredPosition() - piece.Center();
  // A piece that starts outside does not jump in.
  return {glm::min(field.min + margin + shift, m_start), glm::max(field.max - margin + shift, m_start)};
}

}  // namespace mindloft
