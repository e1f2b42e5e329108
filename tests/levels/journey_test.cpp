/*
 * Plays journey questions 509 and 505 by script. The intro tests walk from the map through the
 * level's window, so they cover what comes before and after play. The other two fixtures open
 * their question directly, count failures from the start and compare positions after a mishap or a
 * restart with those noted before it.
 */
#include <fmt/core.h>

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "play/base_cell_manager.h"
#include "play/game_manager.h"
#include "support/game_test.h"

namespace mindloft {
namespace {

using testing::HasSubstr;

class JourneyIntroTest : public GameTest {
 protected:
  /// Goes from the map through the level's window, and returns the level's number.
  int OpenIntro(int question) {
    Launch("");
    const std::vector<int> road = LevelScript::Road();
    // Levels are numbered from 1 along the road, so the question at index 0 is level 1. The
    // question must be on the road: for a missing one, find returns the end and the number would
    // be one past the last level.
    const int level = static_cast<int>(std::ranges::find(road, question) - road.begin()) + 1;
    StartOnMap(level);
    Wait(1);
    PressPlayOn(level);
    return level;
  }
  // Stops with the episode's intro open and its play button untouched, so the caller decides
  // whether to play or to leave.
  void PressPlayOn(int level) {
    Play(fmt::format("tap Level{} \n wait PlayButton \n tap PlayButton \n wait PlayButtonEpisode", level));
  }
};

TEST_F(JourneyIntroTest, LeadsFromTheMapThroughTheEpisodeToTheWinPanel) {
  const int level = OpenIntro(509);
  EXPECT_EQ(Get<Label>("JourneyIntro/Title")->Text(), "DOVEZ'S JOURNEY\nEPISODE 9");
  EXPECT_THAT(Get<Label>("JourneyIntro/Story")->Text(), HasSubstr("volcano"));
  EXPECT_EQ(State(), GameState::Map);

  // Kept across the tap to tell hiding from removal: the intro can't be found right after the tap,
  // and two seconds later this reference itself has to be empty.
  const Ref<Node> intro = Find("JourneyIntro");
  Play("tap PlayButtonEpisode");
  EXPECT_FALSE(Find("JourneyIntro"));
  WaitFor(GameState::Playing);
  Wait(2);
  EXPECT_FALSE(intro);

  ASSERT_TRUE(PlaySolution());
  WaitFor(GameState::LevelUp);
  EXPECT_THAT(Profile().PassedLevels, testing::Contains(Level{level, 509}));
}

TEST_F(JourneyIntroTest, CanBeLeftAndOpenedAgain) {
  const int level = OpenIntro(509);
  Play(
      "back \n wait StayButton \n tap StayButton \n wait CloseIntroButton \n tap CloseIntroButton \n wait 1");
  EXPECT_FALSE(Find("JourneyIntro"));
  EXPECT_EQ(State(), GameState::Map);

  // The same window must open a second time, and the back key must work from the intro again, this
  // time to quit.
  PressPlayOn(level);
  Play("back \n wait QuitButton \n tap QuitButton");
  EXPECT_TRUE(host.WantsToQuit());
}

// Opens question 509, where pulled pins and swipes both move Dovez from node to node.
class NodeWalkTest : public GameTest {
 protected:
  void SetUp() override {
    OpenQuestion(509);
    CountFailures(failures);
  }
  bool StandsOn(std::string_view node) const {
    // Positions must match exactly, so a walker still on his way does not count as standing there.
    return Find("VolcanoMine/Dovez")->Position() == Find(fmt::format("VolcanoMine/{}", node))->Position();
  }
  void Swipe(std::string_view direction) { Play(fmt::format("swipe Stage+200,-100 {}", direction)); }

  // Pulls the upper pin 200 to the left and waits for the fall, which ends on Landing.
  static constexpr char DropOneFloor[] = "drag UpperPin UpperPin-200,0 \n wait 1";
  int failures = 0;
};

TEST_F(NodeWalkTest, PinsAreNotSwipesAndSwipesMoveNoPins) {
  Play(DropOneFloor);
  const Vec2 pin = Locate("LowerPin");
  // These swipes start on a pin, so they must not make him walk.
  Play("swipe UpperPin right \n swipe UpperPin left \n wait 1");
  EXPECT_TRUE(StandsOn("Landing"));

  // This swipe starts 300 to the right of the pin and heads for it. He has to walk to Hatch, and
  // the pin has to stay.
  Play("swipe LowerPin+300,0 left \n wait 1");
  EXPECT_TRUE(StandsOn("Hatch"));
  EXPECT_EQ(Locate("LowerPin"), pin);

  Swipe("up");
  Swipe("down");
  // A second finger holds the pond's pin 40 from its place while the next swipe is made. The walk
  // must go on to Ledge, and so small a pull must cause no failure.
  Play("press 2 PondPin \n move 2 PondPin+40,0");
  Swipe("right");
  Wait(1.5f);
  EXPECT_TRUE(StandsOn("Ledge"));
  EXPECT_EQ(failures, 0);
}

TEST_F(NodeWalkTest, EachDangerFailsOnceAndPutsEverythingBack) {
  const Vec2 pin = Locate("UpperPin");
  const std::string drop = std::string(DropOneFloor) + "\n";
  // The entries that begin with drop happen one floor lower. Two of them combine the same swipe
  // and pin in opposite orders, since both orders are dangerous.
  const std::string mishaps[] = {
      "swipe Stage right",
      "drag PondPin PondPin-200,0",
      drop + "drag PondPin PondPin-200,0",
      drop + "swipe Stage left \n wait 1 \n drag LowerPin LowerPin-160,0",
      drop + "drag LowerPin LowerPin-160,0 \n swipe Stage left",
      // The pin is still held when the world is reset.
      "press PondPin \n move PondPin-200,0 \n wait 2 \n move Stage-400,378 \n release",
  };
  // The level is opened only once, so each mishap starts from what the reset after the previous
  // one left.
  for (const std::string& mishap : mishaps) {
    SCOPED_TRACE(mishap);
    failures = 0;
    Play(mishap);
    Wait(4);
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(StandsOn("Start"));
    EXPECT_EQ(Locate("UpperPin"), pin);
  }
}

class RainbowTest : public GameTest {
 protected:
  void SetUp() override {
    OpenQuestion(505);
    CountFailures(failures);
    // The pins are noted after this wait, so later checks compare with where they stand 2.5
    // seconds in.
    Play("wait 2.5");
    pins = {Locate("LowPin"), Locate("MiddlePin"), Locate("HighPin")};
  }
  std::vector<Vec2> Pins() const { return {Locate("LowPin"), Locate("MiddlePin"), Locate("HighPin")}; }
  // Adds up the fill of the seven bands: one full and one half full give 1.5, and 0 means that no
  // band has any colour.
  float Painted() const {
    float fill = 0;
    for (int band = 1; band <= 7; ++band) fill += Get<Image>(fmt::format("Band{}", band))->fillAmount;
    return fill;
  }

  std::vector<Vec2> pins;
  int failures = 0;
};

TEST_F(RainbowTest, AnInnerColourFirstFailsOnceAndPutsEverythingBack) {
  // The lowest pin, pulled all the way, lets the inner colours out with the outer ones.
  Play("drag LowPin Stage+445,140 in 0.2 \n wait 1.5");
  // Checked before the reset and again after it, so that putting things back can't count as
  // another failure.
  EXPECT_EQ(failures, 1);
  Play("wait 3");
  EXPECT_EQ(Pins(), pins);
  EXPECT_EQ(Painted(), 0);
  EXPECT_EQ(failures, 1);
}

TEST_F(RainbowTest, TheRestartButtonStartsAgainWithoutAFailure) {
  // Pulled a third of the way, the pin lets out the outermost colour alone.
  Play("drag LowPin Stage+160,140 \n wait 2");
  // Some colour has to be out first, or the zero after the restart would prove nothing.
  EXPECT_GT(Painted(), 0);
  Play("tap Restart \n wait 1");
  EXPECT_EQ(Pins(), pins);
  EXPECT_EQ(Painted(), 0);
  EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace mindloft
