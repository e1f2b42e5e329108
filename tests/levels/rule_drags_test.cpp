#include "play/play_test.h"

namespace mindloft {
namespace {

using RuleDragsTest = PlayTest;

TEST_F(RuleDragsTest, EachGasApplianceCountsOnceAndAFailurePutsEverythingOut) {
  OpenQuestion(303);
  const std::string lightCandle = "drag MatchStick MatchBox \n drag MatchStick Candle+0,130 \n";
  Play(lightCandle + "drag Candle Stage-300,-150 GasLamp \n drag Candle Stage-300,-150 \n drag Candle GasLamp \n wait 2");
  EXPECT_FALSE(IsSolved()) << "the lamp twice is not the lamp and the stove";
  // The lit match at the gas fails, and the candle goes out with it.
  Play("drag MatchStick MatchBox \n drag MatchStick GasStove \n wait 0.5");
  EXPECT_FALSE(Find("Candle/Flame"));
  EXPECT_FALSE(Find("GasLamp/Flame"));
  Play("drag Candle GasStove \n wait 2");
  EXPECT_FALSE(Find("GasStove/Flame"));
  Play("drag Candle Stage+200,-300 \n" + lightCandle + "drag Candle GasStove \n drag Candle GasLamp \n wait 2");
  EXPECT_TRUE(IsSolved());
}

}  // namespace
}  // namespace mindloft
