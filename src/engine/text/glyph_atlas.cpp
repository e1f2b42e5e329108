/*
 * Caches rasterised glyphs as white pixels with their coverage in alpha, packed on shelves in
 * texture pages. `Get` looks a glyph up or draws it into the spot that `Place` hands out, and
 * notes the frame for its page; `Trim` reads those frames and drops everything together, entries
 * included.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <utility>

#include "engine/core/time.h"
#include "engine/render/sprite_cache.h"
#include "engine/render/texture.h"
#include "engine/text/fonts.h"

namespace mindloft {
namespace {

constexpr int PageWidth = 512, PageHeight = 512;
constexpr size_t MaxPages = 10;

}  // namespace

int GlyphAtlas::EmFor(float pixels) {
  const float wanted = std::clamp(pixels * (pixels < 64 ? 1.4f : 1), 16.f, 256.f);
  // Rounds up to a power of the square root of two: 40 pixels become 56, and the next step is 64.
  // Few distinct sizes mean that few copies of a glyph are kept.
  return static_cast<int>(std::lround(std::exp2(std::ceil(std::log2(wanted) * 2) / 2)));
}

const GlyphAtlas::Entry& GlyphAtlas::Get(const Font& font, unsigned glyph, int em, float outline) {
  const int quarterPixels = static_cast<int>(std::lround(outline * em * 4));
  const auto [found, isNew] = m_entries.try_emplace({&font, glyph, em, quarterPixels});
  Entry& entry = found->second.entry;
  if (!isNew) {
    if (entry.page) m_pageFrames[found->second.page] = Time::FrameCount();
    return entry;
  }

  const GlyphBitmap bitmap = font.Rasterise(glyph, em, quarterPixels / 4.f);
  // A clear pixel all round lets the edges fade.
  const glm::ivec2 size(bitmap.width + 2, bitmap.height + 2);
  // The empty entry stays in the map, so a glyph without ink or too big for a page is not
  // rasterised again.
  if (bitmap.coverage.empty() || size.x > PageWidth || size.y > PageHeight) return entry;
  const glm::ivec2 at = Place(size);
  const uint8_t* coverage = bitmap.coverage.data();
  // Coverage starts with the top row, which goes to the highest y. With a height of 3 the rows are
  // `at.y` + 3, 2 and 1, leaving 0 and 4 clear.
  for (int y = bitmap.height; y > 0; --y) {
    for (Pixel& pixel : m_pages.back()->EditRows(at.y + y, 1).subspan(at.x + 1, bitmap.width)) {
      pixel = {255, 255, 255, *coverage++};
    }
  }
  const Vec2 page(PageWidth, PageHeight), corner = bitmap.corner - 1.f;
  found->second.page = m_pages.size() - 1;
  m_pageFrames.back() = Time::FrameCount();
  entry = {Sprite(m_pages.back()),
           {Vec2(at) / page, Vec2(at + size) / page},
           {corner / Vec2(em), (corner + Vec2(size)) / Vec2(em)}};
  return entry;
}

glm::ivec2 GlyphAtlas::Place(glm::ivec2 size) {
  // A full shelf is closed, and the next begins above its tallest glyph. `size` must fit a page,
  // which `Get` has checked.
  if (m_cursor.x + size.x > PageWidth) m_cursor = {0, m_cursor.y + std::exchange(m_shelfHeight, 0)};
  if (m_pages.empty() || m_cursor.y + size.y > PageHeight) {
    m_pages.push_back(std::make_shared<Texture>(PageWidth, PageHeight));
    m_pageFrames.push_back(Time::FrameCount());
    m_cursor = {0, 0};
    m_shelfHeight = 0;
  }
  m_shelfHeight = std::max(m_shelfHeight, size.y);
  return std::exchange(m_cursor, m_cursor + glm::ivec2(size.x, 0));
}

void GlyphAtlas::Trim() {
  const long oldest = Time::FrameCount() - SpriteCache::KeptFrames;
  if (m_pages.size() > MaxPages ||
      std::ranges::any_of(m_pageFrames, [oldest](long frame) { return frame < oldest; }))
    *this = {};
}

}  // namespace mindloft
