#pragma once

#include <memory>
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
  /// A drawing with `pixels` along its longer side; null when there is none.
  std::shared_ptr<Texture> Rasterise(int pixels);

 private:
  void Open();

  std::string m_name;
  bool m_opened = false;
  Vec2 m_size{1};
  std::string m_drawing;
  /// Where the attributes of the drawing's outermost element end.
  size_t m_rootEnd = 0;
  std::shared_ptr<Texture> m_bitmap;
};

}  // namespace mindloft
