/*
 * Turns one mouse into touch events for several fingers. Press picks a tool, Move and Wheel place
 * fingers through Put or PutSpan, and Release, EndWheel and CancelAll take them up through Lift.
 * The map of fingers that are down decides whether a position is sent as Began or Moved. Drags and
 * the wheel share one pair of fingers, so only one of them may use it at a time.
 */
#include "host/desktop/mouse_fingers.h"

namespace mindloft {
namespace {

/// Half the distance between two fingers as they land, in pixels.
constexpr float Reach = 70;
/// The change that a pixel of dragging makes, and as how many pixels a notch of the wheel counts.
constexpr float SpreadPerPixel = 0.003f, TurnPerPixel = glm::radians(-0.3f), PixelsPerNotch = 50;
constexpr float MaxSpread = 2.5f;
constexpr float WheelRestSeconds = 0.4f, WheelGlideRate = 20;

Vec2 Changed(Vec2 change, MouseTool tool, float pixels) {
  if (tool == MouseTool::Twist) return {change.x, change.y + pixels * TurnPerPixel};
  // Spread is a logarithm, so equal drags multiply the distance equally: 100 pixels add 0.3, which
  // puts each finger 70 * e^0.3, about 94, pixels from the centre.
  return {std::clamp(change.x + pixels * SpreadPerPixel, -MaxSpread, MaxSpread), change.y};
}

}  // namespace

void MouseFingers::Press(Vec2 position, MouseTool tool) {
  // Both calls come first because a pair left down would jump to the new spot as Moved instead of
  // landing there as Began.
  Release();
  EndWheel();
  if (tool == MouseTool::Hold) return ToggleHold(position);
  m_tool = tool;
  m_span = {position};
  Move(position);
}

void MouseFingers::Move(Vec2 position) {
  if (m_tool == MouseTool::Finger) {
    Put(MainFinger, position);
  } else if (m_tool == MouseTool::Pair) {
    PutSpan({position});
  } else if (m_tool) {
    // Measured from the pressed spot, not the last position, so dragging back there restores the
    // starting spread and turn.
    const Vec2 way = position - m_span.centre;
    PutSpan({m_span.centre, Changed(Vec2(0), *m_tool, way.x + way.y)});
  }
}

void MouseFingers::Release() {
  if (!m_tool) return;
  for (const FingerId finger : {MainFinger, FirstOfTwo, SecondOfTwo}) Lift(finger, TouchPhase::Ended);
  m_tool.reset();
}

void MouseFingers::ToggleHold(Vec2 position) {
  IsHolding() ? Lift(HeldFinger, TouchPhase::Ended) : Put(HeldFinger, position);
}

void MouseFingers::Wheel(Vec2 position, float notches, MouseTool tool) {
  if (m_tool) return;
  // Only the first notch lands the fingers; later ones keep that centre, add to the goal and
  // restart the countdown.
  if (m_wheelLeft == 0) {
    m_wheelGoal = Vec2(0);
    PutSpan({position});
  }
  m_wheelGoal = Changed(m_wheelGoal, tool, notches * PixelsPerNotch);
  m_wheelLeft = WheelRestSeconds;
}

void MouseFingers::Advance(float seconds) {
  if (m_wheelLeft == 0) return;
  // The exponential makes the glide take the same time at any frame rate: a frame of 1/60 s leaves
  // about 72 percent of the way to go.
  PutSpan({m_span.centre, Lerp(m_wheelGoal, m_span.change, std::exp(-WheelGlideRate * seconds))});
  if (m_wheelLeft <= seconds) return EndWheel();
  m_wheelLeft -= seconds;
}

void MouseFingers::EndWheel() {
  if (m_wheelLeft == 0) return;
  m_wheelLeft = 0;
  // Cancelled, so that a turn of the wheel never clicks the button that happens to be under a finger.
  for (const FingerId finger : {FirstOfTwo, SecondOfTwo}) Lift(finger, TouchPhase::Cancelled);
}

void MouseFingers::CancelAll() {
  while (!m_down.empty()) Lift(m_down.begin()->first, TouchPhase::Cancelled);
  m_tool.reset();
  m_wheelLeft = 0;
}

std::vector<Vec2> MouseFingers::Extras() const {
  std::vector<Vec2> extras;
  for (const auto& [finger, position] : m_down) {
    if (finger != MainFinger) extras.push_back(position);
  }
  return extras;
}

void MouseFingers::Put(FingerId finger, Vec2 position) {
  const bool isNew = m_down.insert_or_assign(finger, position).second;
  m_send({finger, isNew ? TouchPhase::Began : TouchPhase::Moved, position});
}

void MouseFingers::Lift(FingerId finger, TouchPhase phase) {
  if (const auto lifted = m_down.extract(finger)) m_send({finger, phase, lifted.mapped()});
}

void MouseFingers::PutSpan(Span span) {
  m_span = span;
  const Vec2 arm = Reach * std::exp(span.change.x) * Vec2(std::cos(span.change.y), std::sin(span.change.y));
  Put(FirstOfTwo, span.centre - arm);
  Put(SecondOfTwo, span.centre + arm);
}

}  // namespace mindloft
