#pragma once

#include <limits>
#include <optional>

#include "engine/input/pointer.h"

namespace mindloft {

struct Flourish;

/// A playing field: the pieces below this node are dragged within its rectangle, and they do not hide each
/// other from gestures.
class DragArea : public Component {
  COMPONENT(DragArea, Component)
};

/// Lets one finger at a time move its node. Its triggers report all along the way, however fast it goes.
/// Switching it off or destroying it in mid-drag leaves the node where it is, without `onEnd`.
class Drag : public PointerHandler {
  COMPONENT(Drag, PointerHandler)
  FIELDS(m_interactable, horizontal, vertical, min, max, confined, lift, raises, returns, onBegin, onEnd)
  HANDLERS(SetInteractable, ReturnHome, LetGo)

 public:
  bool horizontal = true, vertical = true;
  /// Limits of the anchored position.
  Vec2 min{std::numeric_limits<float>::lowest()}, max{std::numeric_limits<float>::max()};
  /// Stays in the nearest `DragArea` above it, or else on its canvas. A large piece may overhang.
  bool confined = true;
  /// How much larger it looks while it is carried.
  float lift = 1.06f;
  /// Becomes its parent's last child when it is picked up.
  bool raises = false;
  /// Glides back when it is released, unless `onEnd` switches the drag off or moves the node.
  bool returns = false;
  Event<Finger> onBegin, onEnd;

  bool Interactable() const { return m_interactable; }
  void SetInteractable(bool interactable);
  bool IsDragging() const { return m_finger != 0; }
  /// Drops the finger, without `onEnd`.
  void LetGo();
  /// Lets go and glides to where it was last picked up.
  void ReturnHome();

  bool TakesTouches() const override { return m_interactable; }
  bool TakesDrags() const override { return m_interactable; }
  void OnDragBegin(const Finger& finger) override;
  void OnDragMove(const Finger& finger, Vec2 from) override;
  void OnDragEnd(const Finger& finger) override;
  void OnDisable() override;

 protected:
  /// The drag step: the anchored position for a running position, which is where the node would be had it
  /// followed the finger freely. By default this applies the axes, the limits and the area.
  virtual Vec2 Constrain(Vec2 runningPosition) const;

 private:
  Rect AllowedPositions() const;
  Routine GlideTo(Vec2 home);

  bool m_interactable = true;
  int m_finger = 0;
  Vec2 m_runningPosition{0}, m_start{0};
  std::optional<Vec2> m_home;
  Ref<Node> m_parent;
  std::shared_ptr<Flourish> m_lifted;
  RoutineHandle m_glide;
};

}  // namespace mindloft
