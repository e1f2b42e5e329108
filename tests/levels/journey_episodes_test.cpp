// The rules of Dovez's episodes that their solutions never reach.

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/animation/transition_set.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "support/game_test.h"

namespace mindloft {
namespace {

// AngleOf folds a full turn away, so a plank at 346 degrees reads as -14 and can be compared with
// a signed angle.
class EpisodeTest : public GameTest {
 protected:
  /// In degrees, from -180 to 180.
  float AngleOf(std::string_view node) const { return std::remainder(Find(node)->Angle(), 360.f); }
};

TEST_F(EpisodeTest, OnlyTheFirstRollOfThePlankCountsAndEitherSideWins) {
  for (const auto& [first, then, angle] : {std::tuple{"left", "right", 14.f}, {"right", "left", -14.f}}) {
    SCOPED_TRACE(first);
    OpenQuestion(514);
    // Turning the device over and back must leave the plank level and must not use up the roll
    // that counts.
    Play("tilt upside-down \n wait 1 \n tilt upright \n wait 1");
    EXPECT_NEAR(AngleOf("Plank"), 0, 2);
    // The opposite roll follows at once. If it counted too, the plank would not rest at the first
    // roll's angle, 14 for left and -14 for right.
    Play(fmt::format("tilt {} \n wait 0.3 \n tilt upright \n tilt {} \n wait 1", first, then));
    EXPECT_NEAR(AngleOf("Plank"), angle, 0.1f);
    EXPECT_TRUE(WaitUntilSolved());
  }
}

TEST_F(EpisodeTest, TurningTheDeviceWorksOnlyOnceTheSceneAllowsIt) {
  struct Case {
    int question;
    const char *pose, *allow;
  };
  for (const Case& episode : {Case{515, "upside-down", "tap Cork"}, Case{524, "left", "tap Lamp"},
                              Case{524, "right", "tap Lamp"}}) {
    SCOPED_TRACE(episode.question);
    OpenQuestion(episode.question);
    // The pose comes too early here. The device goes upright again so that the same pose below is
    // a new turn.
    Play(fmt::format("tilt {} \n wait 2 \n tilt upright \n wait 1", episode.pose));
    EXPECT_FALSE(IsSolved());
    Play(fmt::format("{} \n wait 1.5 \n tilt {}", episode.allow, episode.pose));
    EXPECT_TRUE(WaitUntilSolved());
  }
}

TEST_F(EpisodeTest, EachTurnOverWithTheCorkInGetsItsAnswer) {
  OpenQuestion(515);
  // Looks the label up at each call, so every check reads the text of that moment.
  const auto words = [this] { return Find("Plain/Words")->Get<Label>()->Text(); };
  Play("tilt upside-down \n wait 1");
  EXPECT_EQ(words(), "Bonk! The cork is still in.");
  Play("tilt upright \n drag Bottle Ruvoziv \n wait 0.5");
  // The words have to change in between, or the next check would pass on the answer left from the
  // first turn.
  EXPECT_NE(words(), "Bonk! The cork is still in.");
  Play("tilt upside-down \n wait 1");
  EXPECT_EQ(words(), "Bonk! The cork is still in.");
  EXPECT_FALSE(IsSolved());
  Play("tilt upright \n tap Cork \n wait 1.5 \n tilt upside-down");
  EXPECT_TRUE(WaitUntilSolved());
}

TEST_F(EpisodeTest, APieceSentHomeTriesNoHoleOnItsWayAndFailsOnce) {
  OpenQuestion(520);
  int failures = 0;
  CountFailures(failures);
  const Vec2 home = Locate("Sun");
  // Its way home from the star's hole passes over its own.
  Play("drag Sun Stage+0,150 StarHole \n wait 4.5");
  // A second failure here would mean that a hole was tried on the way home as well.
  EXPECT_EQ(failures, 1);
  EXPECT_LT(glm::distance(Locate("Sun"), home), 1);
  // The piece that was sent home must still fit its own hole, with no failure added.
  Play("drag Sun SunHole \n drag Moon MoonHole \n drag Star StarHole");
  EXPECT_TRUE(WaitUntilSolved());
  EXPECT_EQ(failures, 1);
}

// Opens the lock's dial before each test. Entry reads the digits typed so far, and Dial types a
// code one button at a time.
class CompassCodeTest : public EpisodeTest {
 protected:
  void SetUp() override {
    OpenQuestion(508);
    CountFailures(failures);
    Play("tap Lock \n wait DialPanel");
  }
  std::string Entry() const { return Get<Label>("Entry/Digits")->Text(); }
  void Dial(std::string_view digits) {
    // The wait lets each digit enter before the next button is tapped.
    for (const char digit : digits) Play(fmt::format("tap D{} \n wait 0.8", digit));
  }
  int failures = 0;
};

TEST_F(CompassCodeTest, TheNeedleStopsOnItsButtonHoweverLongAFrameIs) {
  // The difference is folded to between -180 and 180, so a needle at -180 counts as standing at
  // 180: -360 becomes 0.
  const auto needleOff = [this](float angle) { return std::remainder(Find("Needle")->Angle() - angle, 360.f); };
  for (const char* frame : {"0.02", "0.4", "2"}) {
    SCOPED_TRACE(frame);
    // From the second round on, the entry still holds 46, and one tap clears it. On an empty entry
    // the same tap would close the dial, hence the check.
    if (!Entry().empty()) Play("tap CloseDial");
    // The clock jumps by as little as 0.02 and as much as 2 seconds, and the needle must end at
    // 180 without running past it.
    Play(fmt::format("tap D4 \n clock +{} \n wait 0.8", frame));
    EXPECT_EQ(Entry(), "4");
    EXPECT_NEAR(needleOff(180), 0, 0.01f);
    Play("tap D6 \n clock +1.7 \n wait 0.3");
    EXPECT_EQ(Entry(), "46");
    EXPECT_NEAR(needleOff(90), 0, 0.01f);
  }
}

TEST_F(CompassCodeTest, TheCloseButtonClearsAnEntryBeforeItClosesAndAWrongCodeStartsOver) {
  Dial("17");
  Play("tap CloseDial");
  EXPECT_EQ(Entry(), "");
  EXPECT_TRUE(Find("DialPanel"));
  // The entry is empty by now, so this second tap closes the panel.
  Play("tap CloseDial \n wait 0.6");
  EXPECT_FALSE(Find("DialPanel"));

  Play("tap Lock \n wait DialPanel");
  // The fourth digit completes a wrong code: one failure, and the entry is emptied with the dial
  // still open.
  Dial("1234");
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(Entry(), "");
  // Three digits stay in the entry unjudged. The 0 makes it 5210, which solves the question.
  Dial("521");
  EXPECT_EQ(Entry(), "521");
  Dial("0");
  EXPECT_TRUE(WaitUntilSolved());
}

TEST_F(EpisodeTest, EachPatchIsWipedOnceAndTheButtonWaitsForTheLast) {
  OpenQuestion(512);
  const std::string wipes[] = {"Stage+-190,280 left", "Stage+190,280 right", "Stage+-190,0 down"};
  // Each wipe is made twice. Were repeats counted, six swipes would pass for four clean patches.
  for (const std::string& wipe : wipes) Play(fmt::format("swipe {} \n swipe {}", wipe, wipe));
  // Beside the map, and over a patch already clean.
  Play("swipe Ruvoziv right \n swipe Stage+-190,0 up \n wait 1");
  EXPECT_FALSE(Find("Follow"));
  EXPECT_EQ(Get<Image>("Mud4")->fillAmount, 1);
  // This is the fourth patch. The button is still absent 0.3 seconds after the swipe and must be
  // there 0.4 seconds later.
  Play("swipe Stage+190,0 up \n wait 0.3");
  EXPECT_FALSE(Find("Follow"));
  Play("wait 0.4");
  EXPECT_TRUE(Find("Follow"));
}

TEST_F(EpisodeTest, LeavingDuringAWipeTouchesNothingLeftBehind) {
  OpenQuestion(512);
  // There is no wait after the swipe, so the next question opens while the wipe may still be
  // running.
  Play("swipe Stage+-190,280 left");
  OpenQuestion(514);
  Play("wait 1");
  EXPECT_EQ(State(), GameState::Playing);
}

TEST_F(EpisodeTest, TheHoleFlashesWhereTheRingIsAndPuffsOnlyAboveTheGround) {
  // The rings differ only in height. The one at -250 is above the ground and must puff, the one at
  // -440 must not, and both solve the question.
  for (const auto& [ring, puffs] : {std::pair{"Stage-230,-250", true}, {"Stage-230,-440", false}}) {
    SCOPED_TRACE(ring);
    OpenQuestion(521);
    Play(fmt::format("circle {} 100", ring));
    const Ref<Node> hole = Find("Hole");
    ASSERT_TRUE(hole);
    EXPECT_LT(glm::distance(Locate("Hole"), Locate(ring)), 12);
    EXPECT_EQ(hole->Get<TransitionSet>()->IsPlaying(), puffs);
    Play("wait 0.7");
    EXPECT_FALSE(Find("Hole"));
    EXPECT_TRUE(WaitUntilSolved());
  }
}

// Remembers how the rock lies when the level opens, so that the tests can tell a full reset from a
// rock that merely stopped nearby.
class RockPathTest : public EpisodeTest {
 protected:
  void SetUp() override {
    OpenQuestion(513);
    CountFailures(failures);
    rock = Find("LavaVent/Rock");
    start = rock->LocalPosition();
    angle = rock->Angle();
  }
  // Compares exactly, without a tolerance: the reset has to restore the very same position and
  // angle.
  bool IsBackAtTheStart() const { return rock->LocalPosition() == start && rock->Angle() == angle; }
  // A drawn line or pebble hangs under the vent as a child named MeshControlObject, so counting
  // those tells whether a drawing is still there.
  int Ramps() const {
    return static_cast<int>(std::ranges::count_if(Find("LavaVent/Vent")->Children(), [](const Ref<Node>& child) {
      return child->Name() == "MeshControlObject";
    }));
  }

  Ref<Node> rock;
  Vec3 start{0};
  float angle = 0;
  int failures = 0;
};

TEST_F(RockPathTest, ALostRockFailsOnceAndComesBackAsItWas) {
  // A tap leaves a pebble; a short line drops the rock into the lava.
  for (const char* drawing : {"tap Stage+0,0", "drag Stage-300,300 Stage-60,160"}) {
    SCOPED_TRACE(drawing);
    // Both drawings are made in the same open level, so the count starts again, and the second
    // round depends on the reset after the first.
    failures = 0;
    Play(drawing);
    EXPECT_EQ(Ramps(), 1);
    Play("wait 5");
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(Ramps(), 0);
    EXPECT_TRUE(IsBackAtTheStart());
  }
}

TEST_F(RockPathTest, TheRestartButtonTakesTheRampAwayWithoutAFailure) {
  // The restart comes 0.4 seconds after the line is drawn, and no failure may be counted up to the
  // end of the test.
  Play("drag Stage-420,200 Stage-150,200 \n wait 0.4 \n tap Restart \n wait 0.5");
  EXPECT_EQ(Ramps(), 0);
  EXPECT_TRUE(IsBackAtTheStart());
  Play("drag Stage-250,330 Stage+230,-50");
  EXPECT_TRUE(WaitUntilSolved());
  EXPECT_EQ(failures, 0);
}

// Opens the machine and records the claw's resting place, to which it has to return after a grab.
class ClawMachineTest : public EpisodeTest {
 protected:
  void SetUp() override {
    OpenQuestion(523);
    CountFailures(failures);
    Play("tap ClawMachine \n wait GoRight");
    claw = Find("Claw")->LocalPosition();
  }
  Vec3 claw{0};
  int failures = 0;
};

TEST_F(ClawMachineTest, OnlyTheFourthToyIsWonAndTheRightEndHoldsNone) {
  // The rounds share one open level, so the winning one comes last. Without steering the claw
  // grabs where it starts, and 5 seconds of holding takes it to an end.
  for (const auto& [steer, wins] : {std::pair{"wait 0", false}, {"hold GoRight 5", false}, {"hold GoLeft 5", false},
                                    {"hold GoRight 1.75", true}}) {
    SCOPED_TRACE(steer);
    // A losing grab gets 3 seconds, so that the claw is ready for the next round.
    Play(fmt::format("{} \n tap Grab \n wait {}", steer, wins ? 1.6 : 3));
    EXPECT_EQ(IsSolved(), wins);
    for (const char* toy : {"Teddy", "Anchor", "Robot", "Panda"})
      EXPECT_EQ(Find(toy)->Parent(), Find("Toys")) << toy;
  }
  EXPECT_EQ(failures, 0);
}

TEST_F(ClawMachineTest, AGrabWhileTheClawIsBusyIsIgnored) {
  // The second and third taps come 0.3 and 0.6 seconds into the first grab. The claw must still
  // end exactly where it began.
  Play("tap Grab \n wait 0.3 \n tap Grab \n wait 0.3 \n tap Grab \n wait 3");
  EXPECT_EQ(Find("Claw")->LocalPosition(), claw);
  EXPECT_EQ(Find("Teddy")->Parent(), Find("Toys"));
  // The ignored taps must not leave the machine stuck, so a proper grab still wins.
  Play("hold GoRight 1.75 \n tap Grab");
  EXPECT_TRUE(WaitUntilSolved());
}

}  // namespace
}  // namespace mindloft
