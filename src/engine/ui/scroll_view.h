#pragma once

#include "engine/input/pointer.h"

namespace mindloft {

/// Slides its content behind its own rectangle, with inertia; a `Mask` beside it hides the rest. A finger
/// that moves on a button inside scrolls instead of clicking. Content that fits rests at the top left.
class ScrollView : public PointerHandler {
  COMPONENT(ScrollView, PointerHandler)
  FIELDS(content, horizontal, vertical)
  HANDLERS(SetProgress)

 public:
  /// A child; by default the first.
  Ref<Node> content;
  bool horizontal = false, vertical = true;

  /// From 0, where the content's left or top edge shows, to 1 at the other end.
  Vec2 Progress() const;
  void SetProgress(Vec2 progress);

  bool TakesDrags() const override { return true; }
  void OnCreate() override;
  void OnLateUpdate() override;
  void OnDisable() override;
  void OnPointerDown(const Finger&) override { m_velocity = Vec2(0); }
  void OnDragBegin(const Finger& finger) override;
  void OnDragMove(const Finger& finger, Vec2 from) override;
  void OnDragEnd(const Finger& finger) override;

 private:
  /// The content's anchored positions at progress 0 and 1.
  std::pair<Vec2, Vec2> Ends() const;
  void MoveTo(Vec2 position);

  int m_finger = 0;
  Vec2 m_velocity{0}, m_dragged{0};
};

}  // namespace mindloft
