#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/host.h"

namespace mindloft {

/// What a drag of the mouse stands for.
enum class MouseTool {
  Finger,
  /// Two fingers round the spot that was pressed: they spread as the mouse goes right or up.
  Pinch,
  /// The same two, turning clockwise as the mouse goes right or up.
  Twist,
  /// Two fingers side by side.
  Pair,
  /// A finger that stays down until it is asked for again.
  Hold,
};

/// Makes the touches of a hand out of one mouse. Positions are screen pixels, y up.
class MouseFingers {
 public:
  explicit MouseFingers(std::function<void(TouchEvent)> send) : m_send(std::move(send)) {}

  void Press(Vec2 position, MouseTool tool);
  void Move(Vec2 position);
  void Release();
  /// Puts down the finger that stays, or lifts it.
  void ToggleHold(Vec2 position);
  /// Pinches or twists round `position`, for as long as the wheel keeps turning.
  void Wheel(Vec2 position, float notches, MouseTool tool);
  void Advance(float seconds);
  void CancelAll();

  bool IsHolding() const { return m_down.contains(HeldFinger); }
  /// The fingers that the mouse pointer does not show.
  std::vector<Vec2> Extras() const;

 private:
  enum FingerId { MainFinger, FirstOfTwo, SecondOfTwo, HeldFinger };

  /// Two fingers on opposite sides of a centre.
  struct Span {
    Vec2 centre{0};
    /// The logarithm of how far they have spread, and their turn in radians.
    Vec2 change{0};
  };

  void Put(FingerId finger, Vec2 position);
  void Lift(FingerId finger, TouchPhase phase);
  void PutSpan(Span span);
  void EndWheel();

  std::function<void(TouchEvent)> m_send;
  std::map<FingerId, Vec2> m_down;
  /// Set while the button is down.
  std::optional<MouseTool> m_tool;
  Span m_span;
  /// The change that the wheel has asked for, which the fingers glide to.
  Vec2 m_wheelGoal{0};
  /// Seconds until the wheel's fingers lift; 0 while they are up.
  float m_wheelLeft = 0;
};

}  // namespace mindloft
