#include <GLES3/gl3.h>

#include "engine/render/sprite_cache.h"
#include "playtest/driver/offscreen.h"
#include "support/engine_test.h"

namespace mindloft {
namespace {

using SpriteKeepingTest = EngineTest;

TEST_F(SpriteKeepingTest, APictureNothingHoldsGoesSoonAndOneStillHeldStaysItsWhile) {
  const Ref<Node> gone = MakeOnCanvas("{picture: fox, at: [-300, 0], size: 300}");
  const Ref<Node> hidden = MakeOnCanvas("{picture: owl, at: [300, 0], size: 300}");
  Shoot();
  const int shown = LiveTextures();

  // The fox's node is gone, as a level's are when it ends; the owl's is only hidden, as the map is in a level.
  gone->Destroy();
  hidden->SetActive(false);
  Frames(SpriteCache::UnheldFrames + 1);
  Shoot();
  EXPECT_EQ(LiveTextures(), shown - 1);

  Frames(SpriteCache::KeptFrames);
  Shoot();
  EXPECT_EQ(LiveTextures(), shown - 2);
}

TEST_F(SpriteKeepingTest, AGameThatEndsTakesTheDriversMemoryOfItAlong) {
  // Names are handed out in rising order by a context, and from the first by a new one.
  const auto nextName = [] {
    GLuint name = 0;
    glGenTextures(1, &name);
    glDeleteTextures(1, &name);
    return name;
  };
  MakeOnCanvas("{children: [{picture: fox, size: 300}, {picture: owl, at: [0, 400], size: 300}]}");
  Shoot();
  Launch("");
  const GraphicsHold graphics;
  ASSERT_TRUE(graphics.Held());
  EXPECT_EQ(nextName(), 1u);
}

}  // namespace
}  // namespace mindloft
