// Levels of the second series won by a pinch past a mark, or by an answer that waits for its proof.

#include "engine/localization/localization.h"
#include "engine/platform/clock.h"
#include "engine/ui/label.h"
#include "support/game_test.h"

namespace mindloft {
namespace {

using ZoomAndProofTest = GameTest;

TEST_F(ZoomAndProofTest, APinchThatStopsShortOfTheMarkWinsNothing) {
  const std::pair<int, const char*> tries[] = {
      {701, "pinch Shield 0.85 \n pinch Shield 1.4"},
      {710, "pinch Shield 1.05 \n pinch Shield 0.7"},
      {742, "pinch Shield 1.2 \n drag Melon Ants"},
      {673, "pinch Shield 1.9 \n tap Punch"},
      {619, "pinch Shield 1.15 \n tap Radar"},
      // The little donut cannot be thrown before it is big enough, and the big one still has to be thrown.
      {808, "drag Donut Swimmer \n pinch Shield 1.2 \n drag Duck Swimmer"},
      {808, "pinch Shield 3"},
      // Sheep in the dark stay put; with the moon up, two in the pen are not all three.
      {622, "drag Dolly Pen \n pinch Shield 1.1 \n tap Dolly"},
      {622, "pinch Shield 1.6 \n wait 1 \n drag Dolly Pen \n drag Fluff Pen"},
      {656, "drag Moon Bunny \n pinch Shield 1.15 \n tap Bunny"},
      // Yesterday's papers and tomorrow's are put back.
      {783, "pinch ShieldLeft 1.4 \n wait 3 \n pinch ShieldRight 1.4 \n wait 3 \n pinch ShieldLeft 1.4"},
  };
  for (const auto& [question, steps] : tries) {
    OpenQuestion(question);
    Play(steps);
    EXPECT_FALSE(WaitUntilSolved()) << question;
  }
}

TEST_F(ZoomAndProofTest, AfterAWrongWordTheTilesStillComeBackAtATapOutside) {
  OpenQuestion(420);
  int failed = 0;
  CountFailures(failed);
  Play("tap Letter \n wait 2.5 \n tap Envelope \n wait Card");
  const Vec3 home = Find("Tile0")->LocalPosition();
  Play("tap Tile1 \n tap Tile4 \n tap Tile6 \n tap Tile5 \n wait 2");
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(Find("Tile0")->LocalPosition(), home);
  Play("tap Tile0 \n tap Tile2 \n wait 1.5");
  EXPECT_NE(Find("Tile0")->LocalPosition(), home);
  Play("tap Panel+0,-420 \n wait 1");
  EXPECT_EQ(Find("Tile0")->LocalPosition(), home);
  // The right word then still shows the second proof, and the right name wins.
  Play("tap Tile4 \n tap Tile1 \n tap Tile6 \n tap Tile5 \n wait 1.5 \n tap NoahOption");
  EXPECT_TRUE(WaitUntilSolved());
}

TEST_F(ZoomAndProofTest, TodaysPaperCarriesTheYearOfTheGamesClock) {
  OpenQuestion(783);
  EXPECT_EQ(Find("Today/Date/Year")->Get<Label>()->Text(), std::to_string(Clock::Now().Year()));
}

TEST_F(ZoomAndProofTest, AnswersBeforeTheProofNeitherFailNorWinAndAWrongOneAfterItLeavesTheRightOpen) {
  ExpectPlayedCases(*this, {
      {425, "tap CosmoOption \n wait 2.5 \n tap AdaOption \n wait 2.5 \n tap BoOption", 0, false},
      {425, "tap Jar \n wait 1.5 \n tap BoOption \n wait 2 \n tap CosmoOption", 1, true},
      // The plant has to go farther than a nudge, and the book has to be looked at too.
      {416, "drag Plant Plant+200,0 \n tap MouseOption", 0, false},
      {416, "drag Plant Plant+330,60 \n wait Book \n tap MouseOption", 0, false},
      {416, "drag Plant Plant+330,60 \n wait Book \n tap Book \n wait 1 \n tap GoatOption \n wait 2 \n tap MouseOption",
       1, true},
      // The storm counts only once the cloud over it has gone, and a small cloud hides nothing.
      // A spilled drink proves nothing, and a spotlight that stops short of the middle shows nothing.
      {422, "swipe Drink right \n drag Spotlight Spotlight+300,0 \n tap AssistantOption", 0, false},
      // A magnifier carried past the worm finds nothing; one carried onto it settles there.
      {424, "drag Magnifier Pie+120,70 \n tap MudOption", 0, false},
      {424, "drag Magnifier Proof \n wait 1 \n tap ChocolateOption \n wait 2 \n tap MudOption", 1, true},
      // Any swipe but one upwards fails, and leaves the lift to be made.
      {427, "swipe Barbell right \n wait 1.5 \n swipe Barbell down", 2, false},
      {427, "swipe Barbell left \n wait 1.5 \n swipe Barbell up", 1, true},
      {421, "drag BigCloud BigCloud+40,0 \n tap BigCloud \n drag RightCloud RightCloud+100,0 \n tap RainOption", 0, false},
  });
}

TEST_F(ZoomAndProofTest, LevelsWithACreationStepOfTheirOwnStillLayOutTheirTexts) {
  OpenQuestion(22);
  Localization::SetCurrentLanguage("Thai");
  for (const int question : {416, 417, 421, 422, 423}) {
    OpenQuestion(question);
    EXPECT_TRUE(GameManager::Instance().GetPrepareLevelGO()->Get<BaseCellManager>()->IsThaiFontEnabled) << question;
  }
  Localization::SetCurrentLanguage(Localization::English);
}

}  // namespace
}  // namespace mindloft
