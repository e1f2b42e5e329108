#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/render/sprite.h"

namespace mindloft {

class Font;

/// Glyphs at the sizes in use, packed into a few textures.
class GlyphAtlas {
 public:
  struct Entry {
    /// Empty for a glyph without ink.
    Sprite page;
    Rect uv;
    /// In ems from the pen.
    Rect rect;
  };

  /// The size to ask for when an em is drawn `pixels` high: one of a few steps, and fine enough to stay sharp
  /// between the screen's pixels.
  static int EmFor(float pixels);

  /// `outline` is in ems. The entry lasts until the next `Trim`.
  const Entry& Get(const Font& font, unsigned glyph, int em, float outline);
  /// Starts afresh once too many pages have filled up, or once a page has gone undrawn as long as a picture
  /// is kept, so that the text shown now is all that the atlas holds. Call it between two pictures.
  void Trim();

 private:
  struct Kept {
    Entry entry;
    size_t page = 0;
  };

  /// Finds room on the last page, or on a new one.
  glm::ivec2 Place(glm::ivec2 size);

  std::map<std::tuple<const Font*, unsigned, int, int>, Kept> m_entries;
  std::vector<std::shared_ptr<Texture>> m_pages;
  /// The frame in which a glyph of each page was last asked for.
  std::vector<long> m_pageFrames;
  glm::ivec2 m_cursor{0};
  int m_shelfHeight = 0;
};

}  // namespace mindloft
