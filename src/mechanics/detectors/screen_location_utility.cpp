#include "mechanics/detectors/screen_location_utility.h"

namespace mindloft::ScreenLocationUtility {

void CalculateAdjustments(const Node& node, Vec2& positionAdjustment, Vec2& scaleAdjustment) {
  positionAdjustment = Vec2(0);
  scaleAdjustment = Vec2(1);
  for (const Node* current = &node; current; current = current->Parent().Get()) {
    // An offset is in its parent's units, so every scale from here down stands between it and the node.
    scaleAdjustment *= Vec2(current->LocalScale());
    positionAdjustment += Vec2(current->LocalPosition()) / scaleAdjustment;
    if (current->Name().find("Canvas") != std::string::npos) break;
  }
}

bool IsInsideRect(const Node& area, Vec2 fingerPosition, Vec2 positionAdjustment, Vec2 scaleAdjustment) {
  const Vec2 half = area.Size() * 0.5f;
  const Vec2 finger = GetAdjustedPosition(fingerPosition, positionAdjustment, scaleAdjustment);
  return Rect{-half, half}.Contains(finger - Vec2(area.LocalPosition()));
}

}  // namespace mindloft::ScreenLocationUtility
