/*
 * Checks two visual effects on small nodes built from inline text. The first swaps a player's
 * words for white blanks, and the result must outlast a change of language. The second fades one
 * picture into another through a temporary child node, which must be gone after a kill, an instant
 * fade or a replaced fade.
 */
#include "engine/localization/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "play/image_crossfade.h"
#include "play/swap_text_controls.h"
#include "support/engine_test.h"

namespace mindloft {
namespace {

using EffectsTest = EngineTest;

TEST_F(EffectsTest, SwappingBlanksThePlayersWordsForGood) {
  // Each word is blanked by itself, wherever its letters occur: "us" also hits the middle of
  // "Trust", giving "Tr[__]t".
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"one of us", "Trust one of us", "Tr[__]t [___] [__] [__]"},
      {"me or you", "me or you?", "[__] [__] [___]?"},
      {"我们", "是我们吗", "是[__]吗"},
  };
  for (const auto& [words, question, blanked] : cases) {
    const Ref<Node> node = MakeOnCanvas("{text: {en: \"" + question + "\", zh: 问题}, SwapTextControls: " +
                                        "{orginalGO: ., orginalText: ., fallbackPlayerText: " + words + "}}");
    node->Get<SwapTextControls>()->SwapText();
    Localization::SetCurrentLanguage(Localization::Chinese);
    std::string expected;
    // Square brackets in the table stand for the color tags, so "[__]" becomes
    // "<color=white>__</color>".
    for (const char c : blanked)
      expected += c == '[' ? "<color=white>" : c == ']' ? "</color>" : std::string(1, c);
    EXPECT_EQ(node->Get<Label>()->Text(), expected);
    Localization::SetCurrentLanguage(Localization::English);
  }
}

TEST_F(EffectsTest, ACrossfadeLeavesNoChildHoweverItEnds) {
  using namespace ImageDOCrossfade;
  const Ref<Node> node = MakeOnCanvas("{picture: owl, size: 100}");
  Image& image = *node->Get<Image>();
  const auto expectImage = [&](const std::string& name, testing::Matcher<float> alpha) {
    Frames(3);
    EXPECT_EQ(image.sprite.Name(), name);
    EXPECT_THAT(GetAlpha(image), alpha);
    EXPECT_EQ(node->ChildCount(), 0);
  };

  const Animation killed = DOCrossfadeImage(image, Sprite("fox"), 1);
  Wait(0.5f);
  killed.Kill();
  // A kill at half time keeps the old sprite and leaves its alpha near 0.5.
  expectImage("owl", testing::FloatNear(0.5f, 0.1f));

  int completions = 0;
  DOCrossfadeImage(image, Sprite("fox"), 0, [&] { ++completions; });
  expectImage("fox", 1.f);
  EXPECT_EQ(completions, 1);

  DOCrossfadeImage(image, Sprite("cat"), 1);
  Wait(0.5f);
  // The second fade starts while the first still runs and must replace its child, not add another.
  DOCrossfadeImage(image, Sprite("dog"), 1);
  EXPECT_EQ(node->ChildCount(), 1);
  Wait(1);
  expectImage("dog", 1.f);
}

}  // namespace
}  // namespace mindloft
