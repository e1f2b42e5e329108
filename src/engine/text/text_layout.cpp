/*
 * Turns text into glyphs and glyphs into lines. `ShapeText` takes out colour tags, chooses a font
 * for each character and shapes every run of one font together; line feeds pass through as glyphs
 * without a font. `BreakLines` splits paragraphs at those and fills lines greedily, and
 * `BalanceLines` calls it again with smaller widths to even the lines out.
 */
#include "engine/text/text_layout.h"

#include <algorithm>

#include "engine/content/binder.h"
#include "engine/core/per_run.h"
#include "engine/scene/scene.h"
#include "engine/text/utf8.h"

namespace mindloft {
namespace {

constexpr std::u32string_view NeverFirst = U"，。、！？：；）》」』】”’…—％,.!?:;)]%",
                              NeverLast = U"（《「『【“‘([";

bool IsIdeographic(char32_t c) { return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF); }
// The zero-width space U+200B counts too, so text can mark a possible break that does not show.
bool IsSpace(char32_t c) { return c == ' ' || c == 0x3000 || c == 0x200B; }

bool MayBreakBetween(char32_t before, char32_t after) {
  // Spaces stay with the line before them, where `BreakParagraph` can trim them off.
  if (IsSpace(after)) return false;
  if (IsSpace(before)) return true;
  if (NeverFirst.find(after) != NeverFirst.npos || NeverLast.find(before) != NeverLast.npos) return false;
  // A hyphen allows a break before a letter but not before a digit, so "-5" stays together.
  return IsIdeographic(before) || IsIdeographic(after) || (before == '-' && after >= 'A');
}

/// Reads a colour as a template would.
std::optional<Color> ParseColor(std::string_view text) {
  try {
    Binder binder(Scene::Top(), Scene::Top(), false);
    return ReadAs<Color>(Data::Parse("color", "a colour tag").WithText(std::string(text)), binder);
  } catch (const ContentError&) {
    return {};
  }
}

/// Applies the colour tag at the start of `text` and returns its length; 0 when there is none.
size_t ReadTag(std::string_view text, std::vector<Color>& colors) {
  constexpr std::string_view Open = "<color=", Close = "</color>";
  if (text.starts_with(Close)) {
    // A closing tag without an open one is still swallowed. An opening tag whose colour cannot be
    // read returns 0 and so shows as plain text.
    if (!colors.empty()) colors.pop_back();
    return Close.size();
  }
  const size_t end = text.starts_with(Open) ? text.find('>') : text.npos;
  if (end == text.npos) return 0;
  const std::optional<Color> color = ParseColor(text.substr(Open.size(), end - Open.size()));
  if (!color) return 0;
  colors.push_back(*color);
  return end + 1;
}

/// Breaks the glyphs from `begin` up to `end`, none of which is a line feed.
void BreakParagraph(const std::vector<TextGlyph>& glyphs, size_t begin, size_t end, float maxWidth,
                    bool fromRight, TextLayout& layout) {
  // The body runs at least once, so an empty paragraph still yields an empty line.
  do {
    // `cut` is the boundary between this line and the rest.
    const size_t start = fromRight ? end : begin, last = fromRight ? begin : end;
    size_t cut = start, wordCut = start, characterCut = start;
    for (float width = 0; cut != last;) {
      const TextGlyph& glyph = glyphs[fromRight ? cut - 1 : cut];
      width += glyph.advance;
      if (width > maxWidth && !glyph.isSpace && characterCut != start) break;
      fromRight ? --cut : ++cut;
      if (cut == last || glyphs[cut].startsWord) wordCut = cut;
      // Glyphs with the same `byte` come from one character and must not be parted. The test for
      // `last` comes first because the neighbouring glyph may not exist there.
      if (cut == last || glyphs[cut].byte != glyphs[cut - 1].byte) characterCut = cut;
    }
    layout.splitsAWord |= wordCut == start && cut != last;
    cut = wordCut != start ? wordCut : characterCut;

    TextLayout::Line line{std::min(start, cut), std::max(start, cut)};
    (fromRight ? end : begin) = cut;
    while (line.end > line.begin && glyphs[line.end - 1].isSpace) --line.end;
    for (size_t i = line.begin; i < line.end; ++i) line.width += glyphs[i].advance;
    layout.width = std::max(layout.width, line.width);
    layout.lines.push_back(line);
  } while (begin < end);
}

}  // namespace

std::vector<TextGlyph> ShapeText(std::string_view text, std::string_view fontKey, bool colorTags) {
  std::u32string characters;
  std::vector<TextGlyph> sources;
  std::vector<Color> colors;
  for (size_t byte = 0; byte < text.size();) {
    if (const size_t tag = colorTags ? ReadTag(text.substr(byte), colors) : 0) {
      byte += tag;
      continue;
    }
    TextGlyph source;
    source.byte = byte;
    char32_t character = Utf8::NextCharacter(text, byte);
    if (character == '\t') character = ' ';
    // Other control characters vanish, so a carriage return before a line feed adds nothing.
    if (character < ' ' && character != '\n') continue;
    if (character != '\n') source.font = &PerRun<Fonts>().For(character, fontKey);
    if (!colors.empty()) source.color = colors.back();
    source.isSpace = IsSpace(character);
    source.startsWord = !characters.empty() && MayBreakBetween(characters.back(), character);
    characters += character;
    sources.push_back(source);
  }

  std::vector<TextGlyph> glyphs;
  for (size_t begin = 0, end = 0; begin < sources.size(); begin = end) {
    const Font* font = sources[begin].font;
    while (end < sources.size() && sources[end].font == font) ++end;
    if (!font) {
      glyphs.insert(glyphs.end(), sources.begin() + begin, sources.begin() + end);
      continue;
    }
    for (const ShapedGlyph& shaped :
         font->Shape(std::u32string_view(characters).substr(begin, end - begin))) {
      TextGlyph glyph = sources[begin + shaped.character];
      // Replaces just the shaping part; font, byte, colour and break flags stay those of the
      // source character. `character` is counted from the start of the run, hence `begin` in the
      // lookup.
      static_cast<ShapedGlyph&>(glyph) = shaped;
      if (!glyphs.empty() && glyphs.back().byte == glyph.byte) glyph.startsWord = false;
      glyphs.push_back(glyph);
    }
  }
  return glyphs;
}

TextLayout BreakLines(const std::vector<TextGlyph>& glyphs, float maxWidth, bool fromRight) {
  TextLayout layout;
  // Goes one past the last glyph to close the final paragraph. Text that is empty or ends in a
  // line feed therefore gets an empty last line.
  for (size_t begin = 0, end = 0; end <= glyphs.size(); ++end) {
    if (end < glyphs.size() && glyphs[end].font) continue;
    BreakParagraph(glyphs, begin, end, maxWidth, fromRight, layout);
    begin = end + 1;
  }
  return layout;
}

TextLayout BalanceLines(const std::vector<TextGlyph>& glyphs, TextLayout filled, bool fromRight) {
  while (filled.lines.size() > 1) {
    // Asking for slightly less than the longest line forces that line to break earlier. With
    // advances of 1, "aaaa b" over "cc" is 6 wide; at 5.9 it becomes "aaaa" over "b cc", 4 wide.
    // The next try would split "aaaa", so the loop keeps 4.
    TextLayout narrower = BreakLines(glyphs, filled.width - 0.1f, fromRight);
    const bool better = narrower.lines.size() == filled.lines.size() && narrower.width < filled.width;
    if (!better || narrower.splitsAWord) break;
    filled = std::move(narrower);
  }
  return filled;
}

}  // namespace mindloft
