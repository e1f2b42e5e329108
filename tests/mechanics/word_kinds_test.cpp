/*
 * Checks the levels that are answered with words, in the survey, the board beside a picture, the
 * sentence and the lip reading. The fixture opens a question, keeps its manager and counts its
 * failures, and the tests type or tap as a player would. Progress is read from stepSize, and the
 * board is read back as a list of words, so one comparison covers order, text and covers.
 */
#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "play/base_cell_manager.h"
#include "support/game_test.h"

namespace mindloft {
namespace {

using Words = std::vector<std::string>;

class WordKindTest : public GameTest {
 protected:
  void Open(int question) {
    OpenQuestion(question);
    level = Scene::FindOfType<BaseCellManager>();
    // The count runs on for the whole test, so the expected failures in the tables below are
    // totals and not those of one guess.
    level->onFailed.Add(level, [this] { ++failures; });
  }
  // The node is used without a check, so the name must exist in the opened level.
  Node& Named(const std::string& name) { return *level->Owner().Find(name); }
  void Guess(const std::string& word) { Play("tap Field\ntype " + word + "\nkey enter"); }

  /// The answers in one of the board's containers, with a question mark after those still covered.
  Words Shown(const std::string& container) {
    Words words;
    for (const Ref<Node>& box : Named(container).Children()) {
      // Boxes that are switched off hold no answer of this board and are left out.
      if (box->IsActive())
        words.push_back(box->Find("Word")->Get<Label>()->Text() +
                        (box->Find("Cover")->IsActive() ? "?" : ""));
    }
    return words;
  }

  Ref<BaseCellManager> level;
  int failures = 0;
};

TEST_F(WordKindTest, SurveyForgivesTwoSlipsAndCountsEachAnswerOnce) {
  Open(940);
  // "Chese" is two slips from "cheese", a capital and a missing letter, and passes. "TOMATO"
  // differs in every letter and "mushr" lacks three, so both fail, as does an answer already
  // found.
  const struct {
    std::string guess;
    int found, failures;
  } cases[] = {{"Chese", 1, 0}, {"cheese", 1, 1}, {"TOMATO", 1, 2}, {"mushr", 1, 3}, {"pepperon", 2, 3}};
  for (const auto& step : cases) {
    Guess(step.guess);
    Play("wait 1.2\nkey enter");  // An empty guess is no failure.
    EXPECT_EQ(level->stepSize, step.found) << step.guess;
    EXPECT_EQ(failures, step.failures) << step.guess;
  }
  EXPECT_EQ(Shown("Centre"), Words{"cheese"});
  EXPECT_EQ(Shown("TopRow"), (Words{"tomato?", "pepperoni"}));
  EXPECT_EQ(Shown("BottomRow"), (Words{"pineapple?", "mushroom?"}));
}

// A guess may be the stored word or the player's own; the slips forgiven shrink with the word, so a short
// Chinese answer is typed exactly.
TEST_F(WordKindTest, SurveyTakesTheWordOnTheBoardInChinese) {
  // Set before the question is opened, so that the board is built in Chinese.
  host.language = "Chinese";
  Open(940);
  const struct {
    std::string guess;
    // "cheese" is accepted although the board shows 芝士. Both name one answer, so 芝士 then fails as
    // already found.
    int found, failures;
  } cases[] = {{"番", 0, 1}, {"番茄", 1, 1}, {"辣香", 1, 2}, {"辣香肠", 2, 2}, {"cheese", 3, 2}, {"芝士", 3, 3}};
  for (const auto& step : cases) {
    Guess(step.guess);
    Play("wait 1.2");
    EXPECT_EQ(level->stepSize, step.found) << step.guess;
    EXPECT_EQ(failures, step.failures) << step.guess;
  }
  EXPECT_EQ(Shown("Centre"), Words{"芝士"});
}

TEST_F(WordKindTest, RareAnswerTakesThePlaceOfTheRarestCoveredOne) {
  Open(940);
  const auto look = std::make_shared<Texture>(1, 1);
  // Only box 5 is given a picture. Finding the same one on box 3 afterwards shows that it was
  // handed over with the new answer.
  Named("5").Add<RawImage>()->texture = look;
  const Ref<RawImage> olives = Named("3").Add<RawImage>();
  Guess("olives");
  Play("wait 1");
  EXPECT_EQ(Shown("BottomRow"), (Words{"mushroom?", "olives"}));
  EXPECT_EQ(olives->texture, look);
  // Pineapple lost its place to the olives but is still a valid guess, and now takes the place of
  // the mushroom, the last one covered.
  Guess("pineapple");
  Play("wait 1");
  EXPECT_EQ(Shown("BottomRow"), (Words{"olives", "pineapple"}));
}

TEST_F(WordKindTest, QuickGuessesKeepTheirPlacesAndTheBoardLeavesThePicture) {
  Open(941);
  Guess("shark");
  // Typed without tapping the field again and before the first answer is uncovered, so both are
  // still covered at once.
  Play("type bucket\nkey enter");
  ASSERT_EQ(Shown("BottomRow"), (Words{"shark?", "bucket?"}));
  Play("wait 4");
  EXPECT_EQ(Shown("BottomRow"), (Words{"shark", "bucket"}));
  EXPECT_EQ(Named("Board").LocalPosition().x, 1000);
  Play("tap ShowBoard\nwait 1");
  EXPECT_EQ(Named("Board").LocalPosition().x, 0);
  EXPECT_FALSE(Named("ShowBoard").IsActive());
}

TEST_F(WordKindTest, WrongWordEndsTheAttemptAndTapsMeanwhileAreIgnored) {
  Open(942);
  const Label& line = *Named("Subtitle").Get<Label>();
  Play("tap Hello\ntap Teddy\ntap Mama\ntap WiFi");
  // Teddy is the wrong word and stays in the line until the attempt is cleared. Mama and WiFi are
  // tapped in that time and leave no trace.
  EXPECT_EQ(line.Text(), "Hello Teddy");
  EXPECT_TRUE(Named("Hello").Find("Wrong")->IsActive());
  EXPECT_FALSE(Named("Mama").Find("Chosen")->IsActive());
  Play("wait 1.5");
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(line.Text(), "? ? ?");
  EXPECT_FALSE(Named("Hello").Find("Wrong")->IsActive());
  EXPECT_EQ(level->stepSize, 0);
}

TEST_F(WordKindTest, LipsStillMoveInTheClipsSecondRound) {
  Open(942);
  Play("wait 7");
  const Texture& picture = *Named("Screen").Get<RawImage>()->texture;
  // Both readings come from one texture object, so the first must be copied or it would be
  // compared with itself.
  const std::vector<Pixel> before(picture.Pixels().begin(), picture.Pixels().end());
  Play("wait 1");
  EXPECT_FALSE(std::ranges::equal(before, picture.Pixels()));
}

}  // namespace
}  // namespace mindloft
