#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"

namespace mindloft {

class Binder;
class Data;
class Picture;
class Texture;

/// A picture to show; copies are cheap. As a field it is a name: `red-apple` from the picture set, or
/// `props/table` from the content's art. Its file is read only when it is drawn or measured.
class Sprite {
 public:
  Sprite() = default;
  /// An empty name gives an empty sprite. An unknown one is a fault when it is drawn.
  explicit Sprite(const std::string& name);
  explicit Sprite(std::shared_ptr<Texture> texture) : m_texture(std::move(texture)) {}
  static bool Exists(const std::string& name);

  explicit operator bool() const { return m_picture || m_texture; }
  bool operator==(const Sprite&) const = default;

  /// Empty unless it is a packaged picture.
  std::string Name() const;
  /// The size that its file or texture states.
  Vec2 Size() const;
  /// The pixels of a PNG picture or a texture; null for a drawing.
  std::shared_ptr<const Texture> Bitmap() const;

 private:
  friend class SpriteCache;
  std::shared_ptr<Picture> m_picture;
  std::shared_ptr<Texture> m_texture;
};

void Read(const Data& data, Sprite& sprite, Binder& binder);

}  // namespace mindloft
