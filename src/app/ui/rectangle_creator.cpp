/*
 * Computes each pixel from its distance to an inner rectangle, which is the texture shrunk on each
 * side by border thickness plus radius. `CreateRoundedRectangleTexture` checks the measures first,
 * then asks `Background` for the gradient and `Border` for what covers it. The later arithmetic
 * relies on those checks.
 */
#include "app/ui/rectangle_creator.h"

#include <algorithm>
#include <stdexcept>

namespace mindloft::RectangleCreator {
namespace {

// `t` is clamped because callers pass values outside 0 to 1. Fractions are cut off: halfway from 0
// to 255 gives 127.
Pixel Blend(Pixel from, Pixel to, float t) {
  const auto channel = [t](float a, float b) {
    return static_cast<uint8_t>(Lerp(a, b, std::clamp(t, 0.f, 1.f)));
  };
  return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

std::vector<Pixel> ToPixels(const std::vector<Color>& colors) {
  std::vector<Pixel> pixels;
  for (const Color color : colors) pixels.push_back(Pixel::From(color));
  return pixels;
}

/// `at` runs from 0 to 1 on both axes.
Pixel Background(const std::vector<Pixel>& colors, Vec2 at) {
  // Two colours run along x. With three or four, one side blends the first two along y, the other
  // side the last two, and x blends between the sides; with three, the middle colour belongs to
  // both. Any other count paints the first colour alone.
  if (colors.size() == 2) return Blend(colors[0], colors[1], at.x);
  if (colors.size() != 3 && colors.size() != 4) return colors[0];
  return Blend(Blend(colors[0], colors[1], at.y), Blend(colors[colors.size() - 2], colors.back(), at.y),
               at.x);
}

struct Border {
  int thickness, radius, shadow;
  std::vector<Pixel> colors;
  float initialShadowIntensity, finalShadowIntensity;

  /// A pixel's colour, given its distance from the straight part of the background.
  Pixel ColorBorder(float distance, Pixel background) const {
    // With radius 10, thickness 4 and shadow 3, distances up to 8 show the plain background, those
    // up to 11 the shadow, those up to 15 the ring, and the rest a default pixel.
    const float beyond = distance - static_cast<float>(radius);
    if (beyond > static_cast<float>(thickness + 1)) return {};
    if (beyond > 1) return Ring(beyond);
    const float depth = beyond + static_cast<float>(shadow);
    // A shadow of 0 always returns here, as `beyond` is at most 1 by now, so the division below
    // never meets a zero.
    if (depth <= 1) return background;
    return DarkenColor(
        background, Lerp(finalShadowIntensity, initialShadowIntensity, depth / static_cast<float>(shadow)));
  }

  Pixel Ring(float beyond) const {
    // One or two colours give a plain ring in the first; a gradient needs three.
    if (colors.size() < 3) return colors[0];
    const float half = static_cast<float>(thickness) / 2;
    // At thickness 4, `half` is 2: a `beyond` of 1.5 lies three quarters of the way from the third
    // colour to the second, and 3 lies midway from the second to the first.
    return beyond < std::floor(half) ? Blend(colors[2], colors[1], beyond / half)
                                     : Blend(colors[1], colors[0], beyond / half - 1);
  }
};

void Require(bool holds, const char* message) {
  if (!holds) throw std::invalid_argument(message);
}

}  // namespace

// Alpha is blended too, so a translucent colour also grows more opaque.
Pixel DarkenColor(Pixel color, float shadowIntensity) {
  return Blend(color, {0, 0, 0, 255}, shadowIntensity);
}

std::shared_ptr<Texture> CreateRoundedRectangleTexture(int width, int height, int borderThickness,
                                                       int borderRadius, int borderShadow,
                                                       const std::vector<Color>& backgroundColors,
                                                       const std::vector<Color>& borderColors,
                                                       float initialShadowIntensity,
                                                       float finalShadowIntensity) {
  const int inset = borderThickness + borderRadius;
  Require(!backgroundColors.empty(), "Must define at least one background color (up to four).");
  Require(!borderColors.empty(), "Must define at least one border color (up to three).");
  Require(borderRadius >= 1, "Must define a border radius (rounds off edges).");
  Require(borderThickness >= 1, "Must define border thikness.");
  // Keeps the lower bound of the clamp below from passing the upper one. As `inset` is at least 2,
  // both sides measure at least 4, and `size - 1.f` cannot be zero.
  Require(std::min(width, height) / 2 >= inset,
          "Border will be too thick and/or rounded to fit on the texture.");
  Require(borderShadow <= borderRadius,
          "Border shadow must be lesser in magnitude than the border radius (suggeted: shadow <= 0.25 * "
          "radius).");

  const std::vector<Pixel> background = ToPixels(backgroundColors);
  const Border border{borderThickness,        borderRadius,           borderShadow,
                      ToPixels(borderColors), initialShadowIntensity, finalShadowIntensity};
  const Vec2 size(width, height), innerMin(static_cast<float>(inset));
  const auto texture = std::make_shared<Texture>(width, height);
  const std::span<Pixel> pixels = texture->EditPixels();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Vec2 at(x, y);
      // The distance is 0 inside the inner rectangle. Beyond its corners it is measured from the
      // corner point, which is what rounds the edges.
      const float distance = glm::distance(at, glm::clamp(at, innerMin, size - innerMin));
      pixels[y * width + x] = border.ColorBorder(distance, Background(background, at / (size - 1.f)));
    }
  }
  return texture;
}

}  // namespace mindloft::RectangleCreator
