#pragma once

#include "engine/scene/node.h"

/// Maps screen positions into a node's coordinates, for nodes that are moved and scaled but not turned.
namespace mindloft::ScreenLocationUtility {

/// Gathers the offsets and scales from `node` up to the first node with "Canvas" in its name.
void CalculateAdjustments(const Node& node, Vec2& positionAdjustment, Vec2& scaleAdjustment);
inline Vec2 GetAdjustedPosition(Vec2 fingerPosition, Vec2 positionAdjustment, Vec2 scaleAdjustment) {
  return fingerPosition / scaleAdjustment - positionAdjustment;
}
/// `area` is a child of the node that the adjustments were calculated for. Its border counts as inside.
bool IsInsideRect(const Node& area, Vec2 fingerPosition, Vec2 positionAdjustment, Vec2 scaleAdjustment);
inline Vec2 RescaleVector(Vec2 distance, Vec2 scaleAdjustment) { return distance / scaleAdjustment.y; }

}  // namespace mindloft::ScreenLocationUtility
