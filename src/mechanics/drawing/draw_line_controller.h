#pragma once

#include "mechanics/detectors/single_touch_controller.h"
#include "mechanics/drawing/additive_ui_line_renderer.h"

namespace mindloft {

/// Turns the path of one finger into a line, which stays until the next one begins. The line's node shares
/// the local space of this one.
class DrawLineController : public SingleTouchController {
  COMPONENT(DrawLineController, SingleTouchController)
  FIELDS(LineRendererGo, MinDrawThreshold, LineThickness, LineList, LineCaps, UpRightLimit, DownLeftLimit)

 public:
  Ref<Node> LineRendererGo;
  /// Screen pixels between two points of the line, at least.
  float MinDrawThreshold = 100;
  float LineThickness = 20;
  bool LineList = false, LineCaps = true;
  /// The corners of the drawing area. A finger that leaves it is let go.
  Ref<Node> UpRightLimit, DownLeftLimit;
  Ref<AdditiveUILineRenderer> LineRenderer;
  Vec2 LastKnownScreenPosition{0};

  /// These two concern drawing alone, and clear the line; `Component`'s own switch the whole component.
  bool IsEnabled() const { return m_isDrawingOn; }
  void SetEnabled(bool isEnabled);

  /// A finger is drawing.
  bool IsInputOn() const { return m_isDrawingOn && CurrentFinger(); }
  bool IsLineStarted() const { return LineRenderer->Points().size() > 1; }
  void MakeDrawingVisible(bool setVisible) { LineRenderer->SetAlpha(setVisible ? 1 : 0); }
  void ResetPoints() { LineRenderer->ResetPoints(); }

  /// From screen pixels to local units.
  Vec2 AdjustScreenPosition(Vec2 screenPosition) const;
  /// The finger's position in local units, or its last known one.
  Vec2 CurrentFingerAdjustedScreenPosition() const;
  bool CheckIfPointerInsideLimits(Vec2 aScreenPosition) const;
  /// From the finger, in local units. Without a finger it is infinite, or from where that was last seen.
  float GetScreenDistance(Vec2 aScreenPosition, bool aGetLastKnownIfNull) const;
  bool IsInsideTarget(Vec2 aScreenPosition, float aRadius, bool aGetLastKnownIfNull) const {
    return aRadius >= GetScreenDistance(aScreenPosition, aGetLastKnownIfNull);
  }

  bool IsLineFormsCircle(float maxDistanceOfFinishingPoints) const {
    return LineRenderer->IsLineFormsCircle(maxDistanceOfFinishingPoints);
  }
  Vec2 GetCenterOfPoints() const { return LineRenderer->GetCenterOfPoints(); }
  float GetRadius(Vec2 centerPosition) const { return LineRenderer->GetRadius(centerPosition); }

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;

 protected:
  void HandleFingerDown(const Finger& finger) override;
  void HandleFingerUp(const Finger& finger) override;

 private:
  Routine CreateLine();
  Vec2 FingerPosition() const {
    return CurrentFinger() ? CurrentFinger()->position : LastKnownScreenPosition;
  }

  bool m_isDrawingOn = false;
};

}  // namespace mindloft
