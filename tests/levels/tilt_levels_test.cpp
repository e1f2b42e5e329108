/*
 * Turns the simulated device and checks which poses, in which order, solve a question. Most cases
 * run from a table of question, steps and expected result. The last tests cover a device turned
 * before its question opens and a chase in which tilt and drag work together.
 */
#include "support/game_test.h"

namespace mindloft {
namespace {

using TiltLevelsTest = GameTest;

TEST_F(TiltLevelsTest, OnlyTheWantedPoseWins) {
  const struct {
    int question;
    const char* steps;
    bool wins;
  } cases[] = {
      {741, "tilt left", true},
      {741, "tilt right", true},
      {833, "tilt right", false},
      {833, "tilt left", true},
      {636, "tilt left\ntilt upside-down", false},
      {665, "tilt face-up", false},
      // Each side is remembered, whatever comes between.
      {651, "tilt left\ntilt upright\nwait 1\ntilt right", true},
      {651, "tilt right\ntilt upright\nwait 1\ntilt right", false},
  };
  // Each case opens its question afresh, so a side remembered in one case cannot help the next.
  for (const auto& [question, steps, wins] : cases) {
    OpenQuestion(question);
    Play(steps);
    EXPECT_EQ(WaitUntilSolved(), wins) << question << ": " << steps;
  }
}

TEST_F(TiltLevelsTest, ADeviceThatIsAlreadyUpsideDownWinsAtOnce) {
  // Opening a question as a test does would set the device upright first.
  StartOnMap();
  host.Device().TurnTo(DeviceOrientation::PortraitUpsideDown);
  Wait(1);
  GameManager::Instance().OpenQuestion(625);
  EXPECT_TRUE(WaitUntilSolved());
}

TEST_F(TiltLevelsTest, TheRobberGetsAwayAndTheChaseStartsOverWithTheCarLetGo) {
  OpenQuestion(805);
  int failures = 0;
  CountFailures(failures);
  const Ref<Node> police = Find("Police"), robber = Find("Robber");
  const Vec2 policeHome = police->AnchoredPosition(), robberHome = robber->AnchoredPosition();

  Play("drag Police Stage-420,-360");
  EXPECT_EQ(robber->AnchoredPosition(), robberHome);

  // The finger stays down through the failure and moves on twice. The police car must stay at its
  // start all the same, because the restart has ended the drag that held it.
  Play("press Police\nmove Stage+420,-360 in 2\nmove Stage+200,-360\nmove Stage+420,-360");
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(police->AnchoredPosition(), policeHome);
  EXPECT_EQ(robber->AnchoredPosition(), robberHome);
  Play("release");

  // With the device tilted right the drag wins, and the count still at one shows that it fails
  // nothing on the way.
  Play("tilt right\ndrag Police Stage+420,-360");
  EXPECT_TRUE(WaitUntilSolved());
  EXPECT_EQ(failures, 1);
}

}  // namespace
}  // namespace mindloft
