#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/text/fonts.h"

namespace mindloft {

struct TextGlyph : ShapedGlyph {
  /// Null for a line feed.
  const Font* font = nullptr;
  /// Where it comes from in the text.
  size_t byte = 0;
  /// From a colour tag.
  std::optional<Color> color;
  bool isSpace = false;
  /// Whether a line may start here.
  bool startsWord = false;
};

/// Turns UTF-8 text in display order into glyphs; a damaged sequence shows as a replacement character.
std::vector<TextGlyph> ShapeText(std::string_view text, std::string_view fontKey, bool colorTags);

/// Glyphs broken into lines.
struct TextLayout {
  struct Line {
    /// The range of glyphs, without the spaces at which the line was broken.
    size_t begin = 0, end = 0;
    /// In ems.
    float width = 0;
  };

  std::vector<Line> lines;
  /// The longest line's.
  float width = 0;
  bool splitsAWord = false;
};

/// Fills lines of at most `maxWidth` ems, taking each paragraph from its left end or from its right.
TextLayout BreakLines(const std::vector<TextGlyph>& glyphs, float maxWidth, bool fromRight);
/// The narrowest layout with no more lines than `filled`.
TextLayout BalanceLines(const std::vector<TextGlyph>& glyphs, TextLayout filled, bool fromRight);

}  // namespace mindloft
