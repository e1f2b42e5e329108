/*
 * Shapes text into glyphs, breaks them into lines at a size that fits, and draws them from a glyph
 * atlas. Shaped and Fitted keep their last results and reuse them while the values they compare
 * are unchanged. Layouts are measured in ems, so trying another size needs new line breaks but no
 * new shaping. Lines puts the layout into the node's rectangle, and BuildMesh walks the glyphs
 * along those lines.
 */
#include "engine/ui/label.h"

#include <algorithm>

#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

namespace mindloft {
namespace {

// In ems. The baseline puts capitals in the middle of their line.
constexpr float LineHeight = 1.2f, Baseline = 0.25f;
/// Keeps rounding from wrapping a text that was given exactly its preferred width.
constexpr float Slack = 0.001f;

// Infinity lets a side of no length pass every comparison.
float Limit(float length) { return length > 0 ? length : INFINITY; }

// Spacing stretches only the steps between lines: three lines at 1.5 take 1.2 * (1 + 2 * 1.5) =
// 4.8 ems. The layout must have at least one line.
float HeightInEms(const TextLayout& layout, float lineSpacing) {
  return LineHeight * (1 + (layout.lines.size() - 1) * lineSpacing);
}

}  // namespace

/// The results of shaping and of fitting, each with what it depends on.
struct Label::Cache {
  std::tuple<std::string, std::string, bool> shapedFrom;
  std::vector<TextGlyph> glyphs;

  std::optional<std::tuple<Vec2, float, float, float, bool, bool, bool>> fittedTo;
  TextLayout layout;
  float fontSize = 0;
};

REGISTER(Label)

Label::Cache& Label::Shaped() const {
  const auto source = std::tie(text, font, richText);
  if (!m_cache || m_cache->shapedFrom != source) {
    // The new cache has no fit yet, so new glyphs are also broken into lines anew.
    m_cache = std::make_shared<Cache>(Cache{source, ShapeText(text, font, richText)});
  }
  return *m_cache;
}

const TextLayout& Label::Fitted() const {
  Cache& cache = Shaped();
  const Vec2 room = Owner().Size();
  const std::tuple demands(room, fontSize, minFontSize, lineSpacing, shrinkToFit, wrap, rightToLeft);
  if (cache.fittedTo == demands) return cache.layout;
  cache.fittedTo = demands;

  // The size is a divisor below, so it must stay above zero.
  const float largest = std::max(fontSize, 1e-3f);
  const float smallest = !shrinkToFit ? largest : minFontSize > 0 ? minFontSize : largest / 2;
  // Tries sizes 4% apart: 56, then 53.76, and so on down to 28 if no minimum is set. The smallest
  // is accepted even if the text does not fit, which ends the loop.
  for (float size = largest;; size = std::max(size * 0.96f, smallest)) {
    const float width = Limit(room.x) / size + Slack;
    cache.fontSize = size;
    cache.layout = BreakLines(cache.glyphs, wrap ? width : INFINITY, rightToLeft);
    // The space above the first line and below the last may stick out.
    const float height = HeightInEms(cache.layout, lineSpacing) - (LineHeight - 1);
    const bool fits =
        !cache.layout.splitsAWord && cache.layout.width <= width && height * size <= Limit(room.y);
    if (!fits && size > smallest) continue;
    // Balancing comes after the size is settled, so it has no part in the choice.
    if (balance && wrap) cache.layout = BalanceLines(cache.glyphs, cache.layout, rightToLeft);
    return cache.layout;
  }
}

float Label::FittedFontSize() const {
  // Called for its effect on the cache, which is read next.
  Fitted();
  return m_cache->fontSize;
}

Vec2 Label::PreferredSize() const {
  const std::vector<TextGlyph>& glyphs = Shaped().glyphs;
  const float width = wrap ? Limit(Owner().Size().x) / fontSize + Slack : INFINITY;
  return fontSize * Vec2(BreakLines(glyphs, INFINITY, false).width,
                         HeightInEms(BreakLines(glyphs, width, rightToLeft), lineSpacing));
}

std::vector<LabelLine> Label::Lines() const {
  const TextLayout& layout = Fitted();
  const std::vector<TextGlyph>& glyphs = m_cache->glyphs;
  const float size = m_cache->fontSize;
  const Rect room = Owner().LocalRect();
  // The enumerators' order matters: 0, 1 and 2 become 0, 0.5 and 1, the share of the free space
  // that goes before the text.
  const float across = static_cast<int>(align) / 2.f, down = static_cast<int>(valign) / 2.f;

  float top = room.max.y - (room.Size().y - HeightInEms(layout, lineSpacing) * size) * down;
  std::vector<LabelLine> lines;
  for (const TextLayout::Line& line : layout.lines) {
    const float width = line.width * size, left = room.min.x + (room.Size().x - width) * across;
    // A line that begins after the last glyph has none to take its byte from, so it starts at the
    // end of the text.
    const size_t start = line.begin == 0              ? 0
                         : line.begin < glyphs.size() ? glyphs[line.begin].byte
                                                      : text.size();
    lines.push_back({start, {{left, top - LineHeight * size}, {left + width, top}}});
    top -= LineHeight * lineSpacing * size;
  }
  return lines;
}

void Label::BuildMesh(MeshBuffer& mesh) {
  if (text.empty() || color.a <= 0) return;
  // This must come before the cache is read, as it brings both glyphs and layout up to date.
  const std::vector<LabelLine> lines = Lines();
  const float size = m_cache->fontSize;
  const int em = GlyphAtlas::EmFor(size / mesh.pixelSize);
  GlyphAtlas& atlas = PerRun<GlyphAtlas>();

  const auto addGlyphs = [&](float grownBy) {
    for (size_t i = 0; i < lines.size(); ++i) {
      const TextLayout::Line& line = m_cache->layout.lines[i];
      Vec2 pen = lines[i].rect.min + Vec2(0, Baseline * size);
      for (const TextGlyph& glyph : std::span(m_cache->glyphs).subspan(line.begin, line.end - line.begin)) {
        const GlyphAtlas::Entry& entry = atlas.Get(*glyph.font, glyph.id, em, grownBy);
        const Vec2 origin = pen + glyph.offset * size;
        pen.x += glyph.advance * size;
        // A glyph without a picture still moves the pen, so the advance is added first.
        if (!entry.page) continue;
        // The label's alpha is multiplied in below. Taking it here too would apply it twice,
        // making 0.5 into 0.25.
        const Color ink = grownBy > 0 ? outlineColor : glyph.color.value_or(color.WithAlpha(1));
        mesh.UseSprite(entry.page, Vec2(0));
        mesh.AddRect({origin + entry.rect.min * size, origin + entry.rect.max * size},
                     ink.WithAlpha(ink.a * color.a), entry.uv);
      }
    }
  };
  // All outlines go first, so that none covers a neighbouring letter. Dividing by the full font
  // size makes them shrink with the text: 4 at size 56 becomes 2 when the text is fitted at 28.
  if (outline > 0) addGlyphs(outline / fontSize);
  addGlyphs(0);
}

}  // namespace mindloft
