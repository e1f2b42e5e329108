/*
 * Follows one finger and adds its path to the line renderer. `HandleFingerDown` clears the old
 * line and starts `CreateLine`, which looks at the finger once a frame while `IsInputOn` holds, so
 * letting the finger go or turning drawing off ends it. Screen positions are turned into local
 * units before they reach the line.
 */
#include "mechanics/drawing/draw_line_controller.h"

#include <limits>

#include "mechanics/detectors/screen_location_utility.h"

namespace mindloft {

REGISTER(DrawLineController)

void DrawLineController::OnCreate() {
  LineRenderer = LineRendererGo->Get<AdditiveUILineRenderer>();
  SetEnabled(true);
}

void DrawLineController::OnStart() {
  LineRenderer->lineThickness = LineThickness;
  LineRenderer->lineList = LineList;
  LineRenderer->lineCaps = LineCaps;
  Super::OnStart();
}

void DrawLineController::OnUpdate() {
  const Finger* finger = CurrentFinger();
  // The base is called directly, because this class's own `HandleFingerUp` ignores positions
  // outside the limits and would not let the finger go.
  if (finger && !CheckIfPointerInsideLimits(finger->position)) Super::HandleFingerUp(*finger);
}

void DrawLineController::OnDisable() {
  Super::OnDisable();
  if (LineRenderer) ResetPoints();
}

void DrawLineController::SetEnabled(bool isEnabled) {
  m_isDrawingOn = isEnabled;
  ResetPoints();
  if (isEnabled) MakeDrawingVisible(true);
}

Vec2 DrawLineController::AdjustScreenPosition(Vec2 screenPosition) const {
  return ScreenLocationUtility::GetAdjustedPosition(screenPosition, PositionAdjustment, ScaleAdjustment);
}

Vec2 DrawLineController::CurrentFingerAdjustedScreenPosition() const {
  return AdjustScreenPosition(FingerPosition());
}

bool DrawLineController::CheckIfPointerInsideLimits(Vec2 aScreenPosition) const {
  const Vec2 low = DownLeftLimit->Position(), high = UpRightLimit->Position(), p = aScreenPosition;
  return low.x < p.x && p.x < high.x && low.y < p.y && p.y < high.y;
}

float DrawLineController::GetScreenDistance(Vec2 aScreenPosition, bool aGetLastKnownIfNull) const {
  if (!CurrentFinger() && !aGetLastKnownIfNull) return std::numeric_limits<float>::infinity();
  // A distance of 90 pixels at a scale of 1.5 is 60 local units.
  return glm::distance(FingerPosition(), aScreenPosition) / ScaleAdjustment.y;
}

void DrawLineController::HandleFingerDown(const Finger& finger) {
  if (!m_isDrawingOn || !CheckIfPointerInsideLimits(finger.position)) return;
  Super::HandleFingerDown(finger);
  ResetPoints();
  Run(CreateLine());
}

void DrawLineController::HandleFingerUp(const Finger& finger) {
  if (m_isDrawingOn && CheckIfPointerInsideLimits(finger.position)) Super::HandleFingerUp(finger);
}

Routine DrawLineController::CreateLine() {
  Vec2 stored = LastKnownScreenPosition = FingerPosition();
  LineRenderer->AddNewPoint(CurrentFingerAdjustedScreenPosition());
  while (IsInputOn()) {
    LastKnownScreenPosition = FingerPosition();
    // Measured from the last stored point, not the last frame, so slow movement adds up: at 40
    // pixels a frame along a straight path and a threshold of 100, a point comes at 120.
    if (glm::distance(LastKnownScreenPosition, stored) >= MinDrawThreshold) {
      stored = LastKnownScreenPosition;
      LineRenderer->AddNewPoint(CurrentFingerAdjustedScreenPosition());
    }
    co_await NextFrame();
  }
}

}  // namespace mindloft
