#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace mindloft {

/// Follows two fingers that reach its node. They act on the gesture nodes under their centre, or, when there
/// is none, on those under either finger; from then on they press and drag nothing.
class TwoFingerGesture : public Component {
  COMPONENT(TwoFingerGesture, Component)
  FIELDS(anywhere)

 public:
  /// Acts wherever the fingers are.
  bool anywhere = false;

  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 protected:
  /// The line from one finger to the other has changed; neither is of zero length.
  virtual void OnSpanChanged(Vec2 before, Vec2 now) = 0;

 private:
  void Consider(const Finger& second);

  int m_first = 0, m_second = 0;
  Vec2 m_span{0};
};

/// Scales its node with a pinch.
class PinchScale : public TwoFingerGesture {
  COMPONENT(PinchScale, TwoFingerGesture)
  FIELDS(min, max, onPinch)

 public:
  /// Limits of the local x scale. With both at 1 it only reports.
  float min = 0.2f, max = 8;
  /// With the factor by which the fingers have spread in this frame.
  Event<float> onPinch;

 protected:
  void OnSpanChanged(Vec2 before, Vec2 now) override;
};

/// Turns its node with a twist.
class TwistRotate : public TwoFingerGesture {
  COMPONENT(TwistRotate, TwoFingerGesture)
  FIELDS(onTwist)

 public:
  /// With this frame's degrees, counter-clockwise.
  Event<float> onTwist;

 protected:
  void OnSpanChanged(Vec2 before, Vec2 now) override;
};

/// Reports each finished swipe that reaches its node.
class FingerSwipe : public Component {
  COMPONENT(FingerSwipe, Component)
  FIELDS(anywhere, onSwipe)

 public:
  /// When false, a swipe must begin within the node's rectangle.
  bool anywhere = true;
  Event<Finger> onSwipe;

  void OnEnable() override;
  void OnDisable() override { Input::FingerSwiped().Remove(this); }
};

/// Reports several fingers that reach its node and swipe the same way, once, as the first of them lifts.
class MultiSwipe : public Component {
  COMPONENT(MultiSwipe, Component)
  FIELDS(fingers, onSwipe)

 public:
  /// How many it takes at least.
  int fingers = 2;
  /// With their mean displacement in pixels.
  Event<Vec2> onSwipe;

  void OnEnable() override { Input::FingerUp().Add(this, &MultiSwipe::Judge); }
  void OnDisable() override { Input::FingerUp().Remove(this); }

 private:
  void Judge(const Finger& lifted);

  int m_lastUsedFinger = 0;
};

}  // namespace mindloft
