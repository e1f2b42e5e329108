#include "engine/ui/image.h"
#include "support/game_test.h"

namespace mindloft {
namespace {

/// Long frames, in which a roll's last frame overshoots its time the most.
class SnowballRollerTest : public GameTest {
 protected:
  SnowballRollerTest() { fps = 20; }
};

TEST_F(SnowballRollerTest, TheBallGrowsByItsShareOnEachRollAndKeepsItsDepth) {
  OpenQuestion(370);
  const Ref<Node> ball = Find("Snowball");
  Play("swipe Stage right\nwait 1.2");
  EXPECT_NEAR(ball->LocalScale().x, 1.15f, 1e-4f);
  EXPECT_FLOAT_EQ(Get<Image>("Snowball/Full")->fillAmount, 1);
  Play("swipe Stage up\nwait 1.2\nswipe Stage left");
  EXPECT_TRUE(WaitUntilSolved());
  EXPECT_NEAR(ball->LocalScale().x, 1.15f * 1.15f * 1.15f, 1e-3f);
  EXPECT_EQ(ball->LocalScale().z, 1);
}

}  // namespace
}  // namespace mindloft
