#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/graphic.h"

namespace mindloft {

struct TextLayout;

enum class TextAlign { Left, Center, Right };
ENUM_NAMES(TextAlign, Left, Center, Right)
enum class TextVAlign { Top, Middle, Bottom };
ENUM_NAMES(TextVAlign, Top, Middle, Bottom)

/// One line as a label broke its text.
struct LabelLine {
  /// The byte of the label's text at which the line starts.
  size_t start = 0;
  /// Where it is in the node's local space, without the spaces at its end.
  Rect rect;
};

/// UTF-8 text in its node's rectangle; a side of no length sets no limit. `<color=#RRGGBB>` or
/// `<color=coral>` tints the text up to `</color>`. Measuring needs no graphics and is always up to date.
class Label : public Graphic {
  COMPONENT(Label, Graphic)
  FIELDS(text, font, fontSize, minFontSize, shrinkToFit, wrap, balance, align, valign, lineSpacing, richText, outline,
         outlineColor, rightToLeft)
  HANDLERS(SetText)

 public:
  std::string text;
  /// "Fonts/ianVCD" tries the Thai font first; any other key gives the default fonts.
  std::string font;
  /// The height of an em, in local units.
  float fontSize = 56;
  /// Text that does not fit gets smaller, down to this size or, if it is 0, to half of `fontSize`.
  float minFontSize = 0;
  bool shrinkToFit = true;
  bool wrap = true;
  /// Makes wrapped lines about equally long, so that no word is left alone on the last.
  bool balance = false;
  TextAlign align = TextAlign::Center;
  TextVAlign valign = TextVAlign::Middle;
  /// A factor on the distance between lines.
  float lineSpacing = 1;
  /// False shows colour tags as they are written.
  bool richText = true;
  /// The width of a line round the letters, in local units.
  float outline = 0;
  Color outlineColor{0, 0, 0, 1};
  /// Text is always given in display order. With this flag a paragraph's first line is its right end.
  bool rightToLeft = false;

  const std::string& Text() const { return text; }
  void SetText(std::string value) { text = std::move(value); }

  /// At least one, even for an empty text.
  std::vector<LabelLine> Lines() const;
  /// The size of the letters after shrinking.
  float FittedFontSize() const;
  /// At the full font size: the width without wrapping, and the height when wrapped to the node's width.
  Vec2 PreferredSize() const;

  void BuildMesh(MeshBuffer& mesh) override;

 private:
  struct Cache;
  Cache& Shaped() const;
  const TextLayout& Fitted() const;

  mutable std::shared_ptr<Cache> m_cache;
};

}  // namespace mindloft
