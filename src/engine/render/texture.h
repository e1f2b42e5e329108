#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace mindloft {

class Binder;
class Data;

/// Red, green, blue and straight alpha.
struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  static Pixel From(Color color);
  Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
  bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, with (0, 0) at the bottom left. Changes show at the next drawing. Whatever shows a
/// texture shares it through a `std::shared_ptr`.
class Texture : public Object {
 public:
  Texture(int width, int height, Color fill = {0, 0, 0, 0});
  /// From the bytes of a PNG or JPEG file; null when they are neither, or damaged.
  static std::shared_ptr<Texture> Decode(std::string_view bytes);
  /// The bytes of a PNG file.
  std::string EncodePng() const;

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  /// Clamps the position to the edges.
  Color GetPixel(int x, int y) const;
  /// Ignores a position outside.
  void SetPixel(int x, int y, Color color);
  /// Row after row, from the bottom.
  std::span<const Pixel> Pixels() const { return m_pixels; }
  /// The same, for writing. Ask again for each change.
  std::span<Pixel> EditPixels() { return EditRows(0, m_height); }
  std::span<Pixel> EditRows(int first, int count);

 private:
  friend class SpriteCache;
  int m_width, m_height;
  std::vector<Pixel> m_pixels;
  /// The rows that have changed since the texture was last drawn.
  int m_changedBegin = 0, m_changedEnd = 0;
};

/// What a camera draws into in place of the screen, and a `RawImage` can show.
///
/// As a field it is a name, or `{name: World, size: [1000, 1160]}`. All fields with one name share one
/// texture, so a camera and an image in different templates find each other.
class RenderTexture : public Object {
 public:
  explicit RenderTexture(Vec2 pixels) : size(pixels) {}
  static std::shared_ptr<RenderTexture> Named(const std::string& name);

  /// What was last drawn into it; transparent when nothing was.
  std::shared_ptr<Texture> ReadBack() const;

  /// In the game's pixels.
  Vec2 size;
};

void Read(const Data& data, std::shared_ptr<RenderTexture>& texture, Binder& binder);

}  // namespace mindloft
