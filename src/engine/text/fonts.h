#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace mindloft {

/// A glyph as shaping placed it; lengths are in ems.
struct ShapedGlyph {
  unsigned id = 0;
  /// The index of the first character that it stands for.
  size_t character = 0;
  float advance = 0;
  Vec2 offset{0};
};

/// The coverage of a glyph, row after row from the top.
struct GlyphBitmap {
  int width = 0, height = 0;
  /// The bottom left corner, in pixels from the pen.
  Vec2 corner{0};
  std::vector<uint8_t> coverage;
};

/// One font file of the content.
class Font {
 public:
  /// `boldness`, in ems, thickens a font that is lighter than the others. Throws when the file cannot be
  /// read.
  Font(FT_LibraryRec_* library, const std::string& fileName, float boldness);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  bool Has(char32_t character) const;
  /// Shapes characters that are in display order.
  std::vector<ShapedGlyph> Shape(std::u32string_view characters) const;
  /// At `em` pixels to the em, grown all round by `outline` pixels.
  GlyphBitmap Rasterise(unsigned glyph, int em, float outline) const;

 private:
  FT_FaceRec_* m_face = nullptr;
  hb_font_t* m_shaper = nullptr;
  float m_boldness;
};

/// The fonts of a run. Each is opened when the first character needs it.
class Fonts {
 public:
  Fonts();
  ~Fonts();

  /// The first font of the chain `key` that has the character, or else the main font.
  const Font& For(char32_t character, std::string_view key);

 private:
  const Font& Open(size_t index);

  FT_LibraryRec_* m_library = nullptr;
  std::vector<std::unique_ptr<Font>> m_fonts;
};

}  // namespace mindloft
