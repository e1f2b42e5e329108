#pragma once

#include <memory>
#include <vector>

#include "engine/render/texture.h"

/// Paints rounded rectangles, pixel by pixel.
namespace mindloft::RectangleCreator {

/// Up to four background colours blend into a gradient, and three border colours from the outside in. The
/// shadow lies just inside the border. Throws a `std::invalid_argument` for measures that do not fit.
std::shared_ptr<Texture> CreateRoundedRectangleTexture(int width, int height, int borderThickness,
                                                       int borderRadius, int borderShadow,
                                                       const std::vector<Color>& backgroundColors,
                                                       const std::vector<Color>& borderColors,
                                                       float initialShadowIntensity,
                                                       float finalShadowIntensity);

/// Blends towards opaque black.
Pixel DarkenColor(Pixel color, float shadowIntensity);

}  // namespace mindloft::RectangleCreator
