/*
 * Plays one level from the map to the next button and checks the custom events sent to the
 * platform bridge, at the start and at the end.
 */
#include "services/bridge/platform.h"
#include "support/game_test.h"

namespace mindloft {
namespace {

using testing::Pair;
using StatisticsTest = GameTest;

TEST_F(StatisticsTest, ALevelPlayedFromTheMapIsReportedAtItsStartAndAtNext) {
  StartOnMap(3);
  Play("wait 1 \n tap Level3 \n wait PlayButton \n tap PlayButton \n wait 30");
  ASSERT_TRUE(PlaySolution());
  Play("wait NextButton \n tap NextButton \n wait 1");

  std::map<std::string, Zq::Attributes> events;
  // Events are keyed by name, so a repeated name keeps its last attributes.
  for (const auto& [className, method, arguments] : host.CallsOf("TJCustomEvent")) {
    if (arguments.size() > 1)
      events[std::get<std::string>(arguments[0])] = std::get<Zq::Attributes>(arguments[1]);
  }
  EXPECT_THAT(events["self_start"], testing::ElementsAre(Pair("level", "3"), Pair("start", "1")));
  // The time arrives as text and varies with the solution's length: the 30 s wait plus some play,
  // so 30 to 46 passes.
  const auto playedSeconds =
      testing::ResultOf([](const std::string& text) { return std::stof(text); }, testing::FloatNear(38, 8));
  EXPECT_THAT(events["self_inGame"],
              testing::ElementsAre(Pair("doubleGold", "0"), Pair("hint", "0"), Pair("level", "3"),
                                   Pair("skip", "0"), Pair("time", playedSeconds)));
}

}  // namespace
}  // namespace mindloft
