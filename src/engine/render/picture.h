#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace mindloft {

class Texture;

/// The packaged file behind every sprite of one name. A missing or damaged file is one fault, and shows
/// nothing.
class Picture {
 public:
  explicit Picture(std::string name) : m_name(std::move(name)) {}

  const std::string& Name() const { return m_name; }
  Vec2 Size();
  /// The pixels of a PNG picture; null for a drawing.
  const std::shared_ptr<Texture>& Bitmap();
  /// The drawing's size in whole pixels with `pixels` along its longer side; none when there is no drawing.
  std::optional<Vec2> SizeAt(int pixels);
  /// The drawing's source at `size`, `rows` high, showing its rows from `top` down, for `RasteriseDrawing`.
  std::string Source(Vec2 size, int top, int rows) const;

 private:
  void Open();

  std::string m_name;
  bool m_opened = false;
  Vec2 m_size{1};
  /// The drawing's own coordinates: where its top left corner lies and how far it spans.
  Vec2 m_viewOrigin{0}, m_viewSize{1};
  std::string m_drawing;
  /// Where the attributes of the drawing's outermost element end.
  size_t m_rootEnd = 0;
  std::shared_ptr<Texture> m_bitmap;
};

}  // namespace mindloft
