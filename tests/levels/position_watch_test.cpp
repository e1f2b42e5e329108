/*
 * Plays levels through scripted gestures and checks where a dragged piece may be let go, when the
 * level answers, and what becomes of a piece dropped elsewhere. The first group of tests opens a
 * question by number, sends steps through `Play` and then looks at nodes or at the solved state;
 * what one `Play` leaves behind is where the next begins. The second group builds small nodes from
 * YAML, to try values at the edge of what a level accepts.
 */
#include <fmt/format.h>

#include <sstream>

#include "engine/content/template.h"
#include "support/game_test.h"

namespace mindloft {
namespace {

using PositionWatchTest = GameTest;
using PositionWatchPartsTest = EngineTest;

TEST_F(PositionWatchTest, TheSumReadsTwoPlusTwoWithEitherTwoFirst) {
  const struct {
    const char* order;
    bool wins;
  } cases[] = {
      {"FirstTwo Plus SecondTwo Equal", true},
      {"SecondTwo Plus FirstTwo Equal", true},
      {"FirstTwo SecondTwo Plus Equal", false},
      {"Plus FirstTwo SecondTwo Equal", false},
  };
  for (const auto& [order, wins] : cases) {
    // Opened again for each order: the winning rows come first, and the losing ones after them
    // must start unsolved.
    OpenQuestion(449);
    // From the left, and the equals sign, which starts at the far left, last: nothing can read right before.
    std::istringstream pieces(order);
    int x = -390;
    // `{:+}` writes the sign that joins the offset to `Stage`, so the pieces go to -390, -200, -10
    // and +180.
    for (std::string piece; pieces >> piece; x += 190) Play(fmt::format("drag {} Stage{:+},-420", piece, x));
    EXPECT_EQ(WaitUntilSolved(), wins) << order;
  }
}

TEST_F(PositionWatchTest, AFullRowOnTheLineThatReadsWrongIsAnsweredAndCanStillBeMended) {
  OpenQuestion(449);
  const Ref<Node> talk = GameManager::Instance().GetPrepareLevelGO()->Find("Talk");
  // Off the line, a wrong row is still being laid out: no answer yet.
  Play("drag FirstTwo Stage-390,300\ndrag SecondTwo Stage-200,300\ndrag Plus Stage-10,300\ndrag Equal Stage+180,300");
  EXPECT_FALSE(talk->IsActive());
  // The same columns on the line now read 2 2 + =, which brings up the answer without a win.
  Play("drag FirstTwo Stage-390,0\ndrag SecondTwo Stage-200,0\ndrag Plus Stage-10,0\ndrag Equal Stage+180,0");
  EXPECT_TRUE(talk->IsActive());
  EXPECT_FALSE(IsSolved());
  // Plus is parked below first, so that SecondTwo can take its column at -10; Plus then fills the
  // gap at -200 and the row reads 2 + 2 =.
  Play("drag Plus Stage-300,-150\ndrag SecondTwo Stage-10,0\ndrag Plus Stage-200,0");
  EXPECT_TRUE(WaitUntilSolved());
}

TEST_F(PositionWatchTest, TheSlipperWinsOnlyWhenLetGoAboveItsBox) {
  OpenQuestion(627);
  Play("drag Slipper/Shoe Stage-200,-330\nwait 1");
  EXPECT_FALSE(IsSolved());
  Play("drag Slipper/Shoe Stage+120,200");
  EXPECT_TRUE(WaitUntilSolved());
}

TEST_F(PositionWatchTest, TheIceCreamAlwaysGoesBackWhileTheLidIsShut) {
  OpenQuestion(736);
  const Ref<Node> iceCream = Find("IceCream");
  const Vec2 home = iceCream->AnchoredPosition();
  Play("drag IceCream Cooler\nwait 1");
  EXPECT_EQ(iceCream->AnchoredPosition(), home);
  // The tap comes first because with the lid shut even a drop on the cooler itself sent the ice
  // cream home.
  Play("tap Cooler\ndrag IceCream Stage-300,-450\nwait 1");
  EXPECT_NE(iceCream->AnchoredPosition(), home);
  EXPECT_FALSE(IsSolved());
  Play("drag IceCream Cooler");
  EXPECT_TRUE(WaitUntilSolved());
}

TEST_F(PositionWatchTest, TheDroneGrowsOnlyBelowItsStart) {
  OpenQuestion(745);
  const Ref<Node> drone = Find("Drone");
  const Vec2 size = drone->Size();
  // The finger stays down across the next two `Play` calls, so both sizes are read in the middle
  // of one drag.
  Play("press Drone\nmove Stage+250,520\nwait 0.2");
  EXPECT_EQ(drone->Size(), size);
  Play("move Stage+250,100\nwait 0.2");
  EXPECT_GT(drone->Size().x, size.x);
  Play("release");
}

TEST_F(PositionWatchPartsTest, AnEggIndexBeyondTheEggsAndADroneWithNoWayToGoDoNothing) {
  // The list holds one egg and the handler passes 3. Nothing is expected afterwards: getting
  // through the drag is the check.
  MakeOnCanvas(R"({name: Level, size: 1000, Level664CellManager: {eggTransforms: [Egg]}, children: [
      {name: Egg, picture: egg, size: 150, Drag: {onEnd: OnDragEnd(3)}}]})");
  Play("drag Egg 540,600");
  // `finalPos` equals the drone's start, which leaves no distance to measure growth by; the size
  // must stay 150 and not move towards 600.
  const Ref<Node> level = MakeOnCanvas(R"({name: Sky, size: 1000, children: [
      {name: Drone, picture: taps/drone, at: [0, 200], size: 150, Drag: {onBegin: Sky.OnDragStart}}],
      Level745CellManager: {drone: Drone, finalPos: [0, 200], finalSize: [600, 600], minY: -400}})");
  Play("drag Drone 540,1200");
  EXPECT_EQ(level->Find("Drone")->Size(), Vec2(150));
}

TEST_F(PositionWatchPartsTest, TheBuildRefusesLimitsAndListsThatCannotWork) {
  // Equal bounds are refused too, as with minX and maxX both 5. A fault in the vertical pair, 0
  // down to -10, is still reported under `leftLimit`.
  const std::pair<const char*, const char*> cases[] = {
      {"Level631CellManager: {leftLimit: 10, rightLimit: 0}", "Level631CellManager.leftLimit: the limits"},
      {"Level760CellManager: {downLimit: 0, upLimit: -10}", "Level760CellManager.leftLimit: the limits"},
      {"Level736CellManager: {minX: 5, maxX: 5, minY: 0, maxY: 9}", "Level736CellManager.maxX: the window"},
      {"Level664CellManager: {eggTransforms: [.], dropEggTransitions: [.]}\ntransitions: [{hop: .}]",
       "Level664CellManager.dropAndCrackEggTransitions: needs one"},
      {"OneWaySwipe: {direction: up}", "OneWaySwipe.direction: must be N, E, S or W"},
  };
  for (const auto& [line, message] : cases) {
    const std::string yaml = std::string("name: Root\n") + line;
    EXPECT_THAT([&] { Check(Template::From(Data::Parse(yaml, "case.yaml"))); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)))
        << line;
  }
}

}  // namespace
}  // namespace mindloft
