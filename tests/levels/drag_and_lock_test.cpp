/*
 * Checks drops, locks and timed buttons, partly on a small level built in the test and partly on
 * the game's own questions. MakeDropLevel joins a logic component with two pieces, a goal and a
 * finale whose position shows how often it has played. The other tests open a question, play steps
 * that should not be enough, then the one that completes them, and compare positions, parents,
 * settings or the solved state.
 */
#include "app/settings.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "play/base_cell_manager.h"
#include "support/engine_test.h"
#include "support/game_test.h"

namespace mindloft {
namespace {

/// Pieces `A` and `B` that report the target `Goal`, under a level of the given logic. `Finale` moves 10 to
/// the right each time its transitions play.
Ref<BaseCellManager> MakeDropLevel(const std::string& logic) {
  // The logic is pasted in as a line of the root node, so it has to be one unindented YAML entry.
  // It also has to be a kind of BaseCellManager, which is what the function reads from the root.
  const Ref<Node> level = MakeOnCanvas(R"(
size: [1000, 1000]
)" + logic + R"(
parts:
  piece: {use: [kit/draggable, kit/player], size: 100}
children:
  - {name: Goal, use: kit/target, size: 100}
  - {name: A, use: piece, at: [-300, 300]}
  - {name: B, use: piece, at: [300, 300]}
  - {name: Finale, size: 10, at: [0, -400], transitions: [{move: Finale, by: [10, 0], in: 0}]}
)");
  return level->Get<BaseCellManager>();
}

using DropLevelTest = EngineTest;

TEST_F(DropLevelTest, TheFlowerOpensOnceAtTheLastDrop) {
  MakeDropLevel("Level2CellManager: {questionStepSize: 2, finalTransitions: Finale}");
  Wait(0.5f);
  Play("drag A Goal\nwait 0.5");
  EXPECT_EQ(Find("Finale")->LocalPosition().x, 0);
  // B is dropped, pulled 300 away and dropped again. The finale would stand at 20 if that repeated
  // drop played it a second time.
  Play("drag B Goal\nwait 0.5\ndrag B Goal+0,300\ndrag B Goal\nwait 0.5");
  EXPECT_EQ(Find("Finale")->LocalPosition().x, 10);
}

using DragAndLockTest = GameTest;

TEST_F(DragAndLockTest, ACarStoppedTooEarlySetsOffAgainAndTheButtonWaitsForIt) {
  OpenQuestion(28);
  Play("tap Stop\nwait 0.5");
  const Vec3 stopped = Find("Car")->Position();
  // The second tap falls while the car stands and changes nothing. The car is still there 2.5
  // seconds after the first tap and has left after 4, when the button works again.
  Play("tap Stop\nwait 2");
  EXPECT_EQ(Find("Car")->Position(), stopped);
  EXPECT_FALSE(Get<Button>("Stop")->Interactable());
  Play("wait 1.5");
  EXPECT_NE(Find("Car")->Position(), stopped);
  EXPECT_TRUE(Get<Button>("Stop")->Interactable());
  EXPECT_FALSE(WaitUntilSolved());
}

TEST_F(DragAndLockTest, AWheelGoesOnlyOnAStandingCar) {
  OpenQuestion(28);
  Play("drag Wheel1 Car\nwait 0.5");
  EXPECT_NE(Find("Wheel1")->Parent(), Find("Car"));
  EXPECT_THAT(Get<Label>("Remark/Words")->Text(), testing::HasSubstr("moving"));
  // Both wheels go on within one stop; the wait of 2.5 seconds lets the car set off before Stop is
  // tapped for the win.
  Play("tap Stop\nwait 0.3\ndrag Wheel1 Car\ndrag Wheel2 Car\nwait 0.5");
  EXPECT_EQ(Find("Wheel1")->Parent(), Find("Car"));
  Play("wait 2.5\ntap Stop");
  EXPECT_TRUE(WaitUntilSolved());
}

TEST_F(DragAndLockTest, TheCrabIsCrownedOnlyWhenLetGoOfOnTheCastle) {
  OpenQuestion(354);
  // The crab appears only after the buckets are placed, so the script waits for its node before it
  // can be dragged.
  Play("drag Bucket1 Castle\ndrag Bucket2 Castle\ndrag Bucket3 Castle\ndrag Bucket4 Castle\nwait Crab\nwait 1.5");
  Play("drag Crab Shell\nwait 1");
  EXPECT_FALSE(Find("Crab/Crown"));
  EXPECT_FALSE(WaitUntilSolved());
  Play("drag Crab Castle");
  EXPECT_TRUE(WaitUntilSolved());
}

TEST_F(DragAndLockTest, TheDoorCountsOnlyOnceTheKeyIsIn) {
  OpenQuestion(293);
  // The four early taps on the door are not saved up: after the key is in, the level is still
  // unsolved until the door is tapped once more.
  Play("repeat 4 tap Door\ntap Mat\nwait Key\ndrag Key Keyhole");
  EXPECT_FALSE(WaitUntilSolved());
  Play("tap Door");
  EXPECT_TRUE(WaitUntilSolved());
}

TEST_F(DragAndLockTest, WhatTheOilCanOilsEndsTheLevel) {
  OpenQuestion(343);
  // A drop 170 below the knight's centre does not win, while one on the helmet does.
  Play("drag OilCan Knight+0,-170");
  EXPECT_FALSE(WaitUntilSolved());
  Play("drag OilCan Knight/Helmet");
  EXPECT_TRUE(WaitUntilSolved());
}

TEST_F(DragAndLockTest, TheNurseryKeepsTheMusicOffOnlyWhileItIsShown) {
  StartOnMap();
  // Starting with the music off as well shows that the level gives back the earlier setting
  // instead of simply turning the music on.
  for (const bool music : {true, false}) {
    SCOPED_TRACE(music ? "music on" : "music off");
    Settings::SetMusic(music);
    OpenQuestion(292);
    EXPECT_FALSE(Settings::Music());
    Play("drag Clock ToyBox\ndrag Drum ToyBox\ndrag Trumpet ToyBox");
    EXPECT_TRUE(WaitUntilSolved());
    EXPECT_EQ(Settings::Music(), music);
  }
}

TEST_F(DragAndLockTest, TheGiftsLieOverTheScreensGiftIconsAndGoBackThere) {
  OpenQuestion(313);
  const auto over = [this](const char* gift, const char* tag) {
    // Casting to Vec2 leaves depth out, so a gift and an icon at different depths still count as
    // lying over each other.
    return glm::distance(Vec2(Find(gift)->Position()), Vec2(Scene::FindWithTag(tag)->Position())) < 1;
  };
  EXPECT_TRUE(over("Gift1", "GiftIcoRewarded"));
  EXPECT_TRUE(over("Gift2", "GiftIcoInsta"));
  // The cake does not keep the gift, which is back over its icon within a second.
  Play("drag Gift2 Cake\nwait 1");
  EXPECT_TRUE(over("Gift2", "GiftIcoInsta"));
  // While the level's gifts stand in for the icons, the icons show no second gift.
  for (const char* tag : {"GiftIcoRewarded", "GiftIcoInsta"}) {
    EXPECT_FALSE(Scene::FindWithTag(tag)->GetInChildren<Image>(Search::All)->IsEnabled()) << tag;
  }
}

}  // namespace
}  // namespace mindloft
