/*
 * Plays gestures that stop short of what a question asks, then puts out question 275's candles in
 * two orders.
 */
#include <sstream>

#include "support/game_test.h"

namespace mindloft {
namespace {

using PinchTiltShakeTest = GameTest;

TEST_F(PinchTiltShakeTest, AGestureThatFallsShortWinsNothing) {
  const std::pair<int, const char*> tries[] = {
      {101, "pinch Shield 0.85"},
      {118, "pinch Shield 1.05"},
      {274, "pinch Shield 0.45"},
      {275, "pinch Left 0.3\npinch Right 0.3\npinch Middle 0.45"},
      {267, "drag Berry Cow\ndrag Ice Cow\nshake\nwait 0.5\nshake\ndrag Honey Cow"},
  };
  // In question 275 two flames get the full pinch of 0.3, and the middle one only 0.45, which must
  // not be enough.
  for (const auto& [question, steps] : tries) {
    OpenQuestion(question);
    Play(steps);
    EXPECT_FALSE(WaitUntilSolved()) << question;
  }
}

TEST_F(PinchTiltShakeTest, TheCandlesGoOutInAnyOrder) {
  for (const char* order : {"Left Middle Right", "Right Left Middle"}) {
    OpenQuestion(275);
    std::istringstream flames(order);
    // Splits the order at its spaces, so the second one starts with "pinch Right 0.3".
    for (std::string flame; flames >> flame;) Play("pinch " + flame + " 0.3");
    EXPECT_TRUE(WaitUntilSolved()) << order;
  }
}

}  // namespace
}  // namespace mindloft
