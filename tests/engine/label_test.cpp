#include "engine/ui/label.h"

#include "engine/core/per_run.h"
#include "engine/render/sprite_cache.h"
#include "engine/text/fonts.h"
#include "engine/text/glyph_atlas.h"
#include "support/engine_test.h"

namespace mindloft {
namespace {

class LabelTest : public EngineTest {
 protected:
  static Ref<Label> MakeLabel(const std::string& text, Vec2 size) {
    const Ref<Label> label = MakeOnCanvas("{Label: {fontSize: 100}}")->Get<Label>();
    label->text = text;
    label->Owner().SetSize(size);
    return label;
  }

  static std::vector<size_t> LineStarts(const Label& label) {
    std::vector<size_t> starts;
    for (const LabelLine& line : label.Lines()) starts.push_back(line.start);
    return starts;
  }
};

TEST_F(LabelTest, BreaksLinesWhereAReaderWould) {
  const std::pair<std::string, std::vector<size_t>> cases[] = {
      {"", {0}},
      {"one two six", {0, 8}},
      {"one\n\ntwo\n", {0, 4, 5, 9}},
      {"<color=#ffa500>one</color> two six", {0, 31}},
      {"一二三四五六", {0, 12}},
      {"一二三四。五", {0, 9}},
      {"mmmmmmmm", {0, 5}},
      {"a\xE4\xB8", {0}},
  };
  for (const auto& [text, starts] : cases) {
    const Ref<Label> label = MakeLabel(text, {440, 0});
    label->shrinkToFit = false;
    EXPECT_EQ(LineStarts(*label), starts) << text;
  }
}

TEST_F(LabelTest, ARightToLeftParagraphStartsAtItsRightEnd) {
  const Ref<Label> label = MakeLabel("one two six", {440, 0});
  label->rightToLeft = true;
  EXPECT_THAT(LineStarts(*label), testing::ElementsAre(4, 0));
}

TEST_F(LabelTest, ShrinksOnlyAsFarAsItMustAndMay) {
  const Ref<Label> label = MakeLabel("Extraordinary", {0, 0});
  const Vec2 preferred = label->PreferredSize();
  label->Owner().SetSize(preferred);
  EXPECT_EQ(label->FittedFontSize(), 100);

  label->Owner().SetSize({preferred.x * 0.8f, 1000});
  EXPECT_NEAR(label->FittedFontSize(), 78, 2);
  EXPECT_EQ(label->Lines().size(), 1u);

  label->Owner().SetSize({100, 100});
  EXPECT_EQ(label->FittedFontSize(), 50);
}

TEST_F(LabelTest, DrawsEachScriptWithinItsLineInTheColourOfItsTag) {
  const Ref<Label> label = MakeLabel("", {1000, 400});
  label->align = TextAlign::Left;
  label->valign = TextVAlign::Top;
  const auto shoot = [&](const std::string& text) {
    label->text = "<color=#00ff00>" + text + "</color>";
    return Shoot(270);
  };
  const Screenshot missingGlyph = shoot("\U0010FFFD");
  for (const std::string letter : {"W", "汉", "Ж", "ש", "ﺏ", "ก"}) {
    const Screenshot shot = shoot(letter);
    EXPECT_FALSE(shot == missingGlyph) << letter;
    int inked = 0, astray = 0;
    for (int y = 0; y < shot.height; ++y) {
      for (int x = 0; x < shot.width; ++x) {
        const Color color = shot.At(x, y);
        if (color.g < 0.5f) continue;
        ++(color.r == 0 && Rect{{-510, 70}, {-380, 200}}.Contains({x * 4 - 540, 960 - y * 4}) ? inked
                                                                                              : astray);
      }
    }
    EXPECT_GT(inked, 30) << letter;
    EXPECT_EQ(astray, 0) << letter;
  }
}

TEST_F(LabelTest, TheGlyphAtlasLetsGoOfTextThatIsNoLongerShown) {
  GlyphAtlas& atlas = PerRun<GlyphAtlas>();
  const Font& font = PerRun<Fonts>().For('A', "");
  const unsigned glyph = font.Shape(U"A").at(0).id;
  const std::weak_ptr<const Texture> page = atlas.Get(font, glyph, 64, 0).page.Bitmap();
  ASSERT_FALSE(page.expired());
  // While the glyph is drawn, its page stays, however long that lasts.
  for (int frame = 0; frame < SpriteCache::KeptFrames + 10; ++frame) {
    Frame();
    atlas.Get(font, glyph, 64, 0);
    atlas.Trim();
  }
  EXPECT_FALSE(page.expired());
  Frames(SpriteCache::KeptFrames + 1);
  atlas.Trim();
  EXPECT_TRUE(page.expired());
}

}  // namespace
}  // namespace mindloft
