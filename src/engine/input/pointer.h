#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace mindloft {

/// Makes its node's rectangle take touches; a node without a size takes them on the graphics below it. A
/// finger presses the topmost such node, and drags the nearest one from there upwards that takes drags.
/// Only running handlers are called.
class PointerHandler : public Component {
  COMPONENT(PointerHandler, Component)

 public:
  /// While false, touches pass through.
  virtual bool TakesTouches() const { return true; }
  virtual bool TakesDrags() const { return false; }

  virtual void OnPointerDown(const Finger&) {}
  /// Ends every press. `completed` is false if it was cancelled, became a drag or slid off the node.
  virtual void OnPointerUp(const Finger&, bool /*completed*/) {}
  virtual void OnPointerEnter(const Finger&) {}
  virtual void OnPointerExit(const Finger&) {}
  virtual void OnDragBegin(const Finger&) {}
  /// The finger has moved on from the screen position `from`.
  virtual void OnDragMove(const Finger&, Vec2 /*from*/) {}
  virtual void OnDragEnd(const Finger&) {}

 protected:
  PointerHandler() = default;
};

/// Reports presses on its node. A tap is a press of any length that stays in place.
class Tappable : public PointerHandler {
  COMPONENT(Tappable, PointerHandler)
  FIELDS(onTap, onDown, onUp)

 public:
  Event<Finger> onTap, onDown, onUp;

  bool IsPressed() const { return m_presses > 0; }

  void OnPointerDown(const Finger& finger) override;
  void OnPointerUp(const Finger& finger, bool completed) override;
  void OnDisable() override { m_presses = 0; }

 private:
  int m_presses = 0;
};

/// Is selected by a finger that goes down on it, and keeps that finger to itself.
class Selectable : public PointerHandler {
  COMPONENT(Selectable, PointerHandler)
  FIELDS(deselectOnUp, onSelect, onDeselect)
  HANDLERS(Deselect)

 public:
  bool deselectOnUp = true;
  Event<Finger> onSelect;
  Event<> onDeselect;

  void Deselect();

  void OnPointerDown(const Finger& finger) override;
  void OnPointerUp(const Finger& finger, bool completed) override;
  void OnDisable() override { m_finger = 0; }

 private:
  int m_finger = 0;
};

/// Reports a finger that lands on or slides onto its node, and one that slides or lifts off it.
class PointerHover : public PointerHandler {
  COMPONENT(PointerHover, PointerHandler)
  FIELDS(onEnter, onExit)

 public:
  Event<Finger> onEnter, onExit;

  void OnPointerEnter(const Finger& finger) override { onEnter(finger); }
  void OnPointerExit(const Finger& finger) override { onExit(finger); }
};

}  // namespace mindloft
