/*
 * Finds a font for each character, shapes runs of characters with HarfBuzz and renders single
 * glyphs with FreeType. `Fonts` opens the files of a fixed table on demand and keeps them open;
 * `Font` ties one FreeType face to a HarfBuzz font made from it. Shaping gives lengths in ems,
 * independent of size, while rasterising works in pixels.
 */
#include "engine/text/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb-ft.h>

#include <stdexcept>

#include "engine/content/template.h"

namespace mindloft {
namespace {

struct FontFile {
  const char* name;
  /// The file is not opened for characters below this one.
  char32_t from;
  float boldness = 0;
};

// The order is the order of preference, and the first entry is also the fallback. `ThaiFile` is an
// index into this table and has to follow any reordering.
constexpr FontFile Files[] = {
    {"fredoka-latin-600-normal.woff", 0},
    {"wqy-microhei.ttc", 0x2100, 0.036f},
    {"NotoSans-Bold.ttf", 0},
    {"NotoSansHebrew-Bold.ttf", 0x0590},
    {"NotoSansArabic-Bold.ttf", 0x0600},
    {"NotoSansThai-Bold.ttf", 0x0E00},
};
constexpr size_t ThaiFile = 5;
constexpr std::string_view ThaiKey = "Fonts/ianVCD";

}  // namespace

Font::Font(FT_Library library, const std::string& fileName, float boldness) : m_boldness(boldness) {
  if (FT_New_Face(library, Content::Path("fonts/" + fileName).c_str(), 0, &m_face) != 0) {
    throw std::runtime_error("cannot read the font " + fileName);
  }
  // HarfBuzz borrows the face without owning it, hence the destructor drops the shaper first.
  // `hb_font_create` takes its own reference, so the local one can go at once.
  hb_face_t* face = hb_ft_face_create(m_face, nullptr);
  m_shaper = hb_font_create(face);
  hb_face_destroy(face);
}

Font::~Font() {
  hb_font_destroy(m_shaper);
  FT_Done_Face(m_face);
}

bool Font::Has(char32_t character) const { return FT_Get_Char_Index(m_face, character) != 0; }

std::vector<ShapedGlyph> Font::Shape(std::u32string_view characters) const {
  hb_buffer_t* buffer = hb_buffer_create();
  hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(characters.data()),
                      static_cast<int>(characters.size()), 0, -1);
  // The characters are already in display order, so even Hebrew and Arabic run left to right here.
  // The guess below fills in just what is still unset, which leaves it the script; the fixed
  // language keeps the user's locale out of the result.
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_set_language(buffer, hb_language_from_string("und", -1));
  hb_buffer_guess_segment_properties(buffer);
  // Without ligatures every letter can have its own colour.
  const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                 HB_FEATURE_GLOBAL_END};
  hb_shape(m_shaper, buffer, &noLigatures, 1);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
  const float em = m_face->units_per_EM;
  std::vector<ShapedGlyph> glyphs;
  for (unsigned i = 0; i < count; ++i) {
    // The shaper's scale is left at the font's own units, so dividing by the em gives ems: an
    // advance of 600 in an em of 1000 with a boldness of 0.036 becomes 0.636.
    glyphs.push_back({infos[i].codepoint, infos[i].cluster, places[i].x_advance / em + m_boldness,
                      Vec2(places[i].x_offset, places[i].y_offset) / em});
  }
  hb_buffer_destroy(buffer);
  return glyphs;
}

GlyphBitmap Font::Rasterise(unsigned glyph, int em, float outline) const {
  FT_Set_Pixel_Sizes(m_face, 0, em);
  FT_Glyph image = nullptr;
  if (FT_Load_Glyph(m_face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
  // Outlines are measured in 64ths of a pixel: 0.036 at an em of 64 gives 147, or about 2.3
  // pixels. Embedded bitmaps are refused above because this and the stroker need an outline.
  if (m_boldness > 0) FT_Outline_Embolden(&m_face->glyph->outline, std::lround(m_boldness * em * 64));
  if (FT_Get_Glyph(m_face->glyph, &image) != 0) return {};
  if (FT_Stroker stroker = nullptr; outline > 0 && FT_Stroker_New(image->library, &stroker) == 0) {
    FT_Stroker_Set(stroker, std::lround(outline * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                   0);
    // Keeps the outer border, which encloses the whole grown shape, and frees the glyph it
    // replaces.
    FT_Glyph_StrokeBorder(&image, stroker, false, true);
    FT_Stroker_Done(stroker);
  }

  GlyphBitmap result;
  if (FT_Glyph_To_Bitmap(&image, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
    const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(image);
    result.width = static_cast<int>(drawn.bitmap.width);
    result.height = static_cast<int>(drawn.bitmap.rows);
    // FreeType gives the top edge above the baseline: a top of 30 with 40 rows puts the bottom at
    // -10.
    result.corner = {drawn.left, drawn.top - result.height};
    for (int y = 0; y < result.height; ++y) {
      // Rows in the bitmap may be padded, so they are copied one by one to leave `coverage`
      // packed.
      const uint8_t* row = drawn.bitmap.buffer + y * drawn.bitmap.pitch;
      result.coverage.insert(result.coverage.end(), row, row + result.width);
    }
  }
  FT_Done_Glyph(image);
  return result;
}

Fonts::Fonts() : m_fonts(std::size(Files)) {
  if (FT_Init_FreeType(&m_library) != 0) throw std::runtime_error("cannot start the font library");
}

Fonts::~Fonts() {
  // The faces must be closed before the library, which would otherwise free them first and leave
  // the `Font` destructors with dead pointers.
  m_fonts.clear();
  FT_Done_FreeType(m_library);
}

const Font& Fonts::Open(size_t index) {
  if (!m_fonts[index])
    m_fonts[index] = std::make_unique<Font>(m_library, Files[index].name, Files[index].boldness);
  return *m_fonts[index];
}

const Font& Fonts::For(char32_t character, std::string_view key) {
  if (key == ThaiKey && Open(ThaiFile).Has(character)) return Open(ThaiFile);
  for (size_t i = 0; i < std::size(Files); ++i) {
    // `from` is tested first, so a character below it does not cause the file to be opened.
    if (character >= Files[i].from && Open(i).Has(character)) return Open(i);
  }
  return Open(0);
}

}  // namespace mindloft
