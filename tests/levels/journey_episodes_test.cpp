// The rules of Dovez's episodes that their solutions never reach.

#include <fmt/core.h>

#include <cmath>

#include "support/game_test.h"

namespace mindloft {
namespace {

class EpisodeTest : public GameTest {
 protected:
  /// In degrees, from -180 to 180.
  float AngleOf(std::string_view node) const { return std::remainder(Find(node)->Angle(), 360.f); }
};

TEST_F(EpisodeTest, OnlyTheFirstRollOfThePlankCountsAndEitherSideWins) {
  for (const auto& [first, then, angle] : {std::tuple{"left", "right", 14.f}, {"right", "left", -14.f}}) {
    SCOPED_TRACE(first);
    OpenQuestion(514);
    Play("tilt upside-down \n wait 1 \n tilt upright \n wait 1");
    EXPECT_NEAR(AngleOf("Plank"), 0, 2);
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
  for (const Case& episode : {Case{515, "upside-down", "tap Cap"}, Case{524, "left", "tap Lamp"},
                              Case{524, "right", "tap Lamp"}}) {
    SCOPED_TRACE(episode.question);
    OpenQuestion(episode.question);
    Play(fmt::format("tilt {} \n wait 2 \n tilt upright \n wait 1", episode.pose));
    EXPECT_FALSE(IsSolved());
    Play(fmt::format("{} \n wait 1.5 \n tilt {}", episode.allow, episode.pose));
    EXPECT_TRUE(WaitUntilSolved());
  }
}

TEST_F(EpisodeTest, APieceSentHomeTriesNoHoleOnItsWayAndFailsOnce) {
  OpenQuestion(520);
  int failures = 0;
  CountFailures(failures);
  const Vec2 home = Locate("Sun");
  // Its way home from the star's hole passes over its own.
  Play("drag Sun Stage+0,150 StarHole \n wait 4.5");
  EXPECT_EQ(failures, 1);
  EXPECT_LT(glm::distance(Locate("Sun"), home), 1);
  Play("drag Sun SunHole \n drag Moon MoonHole \n drag Star StarHole");
  EXPECT_TRUE(WaitUntilSolved());
  EXPECT_EQ(failures, 1);
}

}  // namespace
}  // namespace mindloft
