#pragma once

#include <span>

#include "engine/core/event.h"
#include "engine/host.h"

namespace mindloft {

class Node;

/// Each phase gets a frame of its own, however quick the touch: a finger is seen to begin, then to move to
/// its last position, and only then to end.
enum class FingerPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One touch in this frame. Positions are screen pixels from the bottom left corner.
struct Finger {
  /// No other finger of this run has the same.
  int id = 0;
  FingerPhase phase = FingerPhase::Began;
  Vec2 position{0}, startPosition{0};
  /// The movement since the last frame.
  Vec2 delta{0};
  /// The farthest that it has been from its start.
  float travel = 0;
  /// Real seconds since it went down.
  float age = 0;
  /// Whether it began on a node that takes touches, and on which.
  bool beganOverInterface = false;
  Ref<Node> startNode;

  bool IsDown() const { return phase != FingerPhase::Ended && phase != FingerPhase::Cancelled; }
  /// The way from its start to where it is.
  Vec2 Displacement() const { return position - startPosition; }
  /// False when it began on something that covers `node`, such as a popup or a button of the HUD. What is
  /// below `node` in the tree, or shares its `DragArea`, does not cover it.
  bool Reaches(const Node& node) const;
  /// It reaches `node` and began within its rectangle.
  bool BeganWithin(const Node& node) const;
};

namespace Input {

/// In pixels: how far a tap may stray, and how far a swipe must go.
inline constexpr float TapSlop = 30, SwipeDistance = 100;

/// This frame's fingers, oldest first, with those that have just ended.
std::span<const Finger> Fingers();
/// Null once that finger's last frame is over.
const Finger* FindFinger(int id);
/// Where the latest touch began, moved or ended.
Vec2 PointerPosition();

// These report every finger on the screen; a level's listener asks `Finger::Reaches` first.
Event<Finger>& FingerDown();
/// Also for a cancelled finger, which never makes a tap or a swipe.
Event<Finger>& FingerUp();
Event<Finger>& FingerTapped();
Event<Finger>& FingerSwiped();

/// The real seconds within which a finger must lift to make one of those taps or swipes.
float TapThreshold();
void SetTapThreshold(float seconds);

/// The topmost node that takes touches at a screen position, or empty.
Ref<Node> HitTest(Vec2 screenPosition);
/// Whether a screen position lies within a node's rectangle, whatever covers it.
bool IsWithin(const Node& node, Vec2 screenPosition);
/// Takes a finger for a gesture: what it presses or drags lets go, and it makes no tap or swipe.
void Claim(int fingerId);

/// See `Sensors` for axes and units.
Vec3 Acceleration();
Quat Attitude();
DeviceOrientation Orientation();

/// True in the frame in which the back key went down.
bool BackPressed();
Event<Key>& KeyPressed();
Event<TextEvent>& TextTyped();

}  // namespace Input
}  // namespace mindloft
