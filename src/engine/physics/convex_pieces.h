#pragma once

#include <vector>

#include "engine/core/math.h"

namespace mindloft {

/// Cuts the area within closed paths into counter-clockwise triangles and trapezoids with upright sides. A
/// path may be concave or cross itself; where two paths overlap there is a hole. Pieces thinner than a
/// thousandth of a unit are dropped.
std::vector<std::vector<Vec2>> ConvexPieces(const std::vector<std::vector<Vec2>>& paths);

}  // namespace mindloft
