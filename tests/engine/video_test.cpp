#include "engine/video/video_player.h"

#include <dlfcn.h>
#include <libavformat/version.h>

#include "engine/platform/files.h"
#include "support/engine_test.h"

namespace mindloft {
namespace {

class VideoTest : public EngineTest {
 protected:
  /// A packaged clip of six seconds on a screen in the middle.
  Ref<VideoPlayer> MakeScreen(bool loop) {
    MakeOnCanvas(
        fmt::format("{{name: Screen, size: [720, 520], RawImage: {{}}, VideoPlayer: {{clip: first-words, "
                    "target: ., loop: {}}}}}",
                    loop));
    const Ref<VideoPlayer> player = Get<VideoPlayer>("Screen");
    player->started.Add(player, [this] { ++started; });
    player->finished.Add(player, [this] { ++finished; });
    player->failed.Add(player, [this] { ++failed; });
    return player;
  }

  /// The middle of the screen, where the clip shows.
  Color Middle() { return Shoot(270).At(135, 240); }

  int started = 0, finished = 0, failed = 0;
};

TEST_F(VideoTest, AClipShowsItsPicturesInTurnAndEndsOrGoesRound) {
  for (const bool loop : {false, true}) {
    SCOPED_TRACE(loop ? "looping" : "once");
    const Ref<VideoPlayer> player = MakeScreen(loop);
    Frame();
    EXPECT_EQ(Middle(), Color(0, 0, 0)) << "before it plays";
    player->Play();
    Play("wait 0.5");
    EXPECT_EQ(started, 1);
    EXPECT_NE(Middle(), Color(0, 0, 0));
    const Screenshot early = Shoot(270);
    Play("wait 1");
    EXPECT_FALSE(Shoot(270) == early) << "the picture stands still";
    Play("wait 5");
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(player->IsPlaying(), loop);
    player->Owner().Destroy();
    Frame();
    started = finished = 0;
  }
}

TEST_F(VideoTest, AClipThatCannotBeReadFailsAndTheGameGoesOn) {
  const TemporaryFolder folder;
  WriteFileWhole(folder.Path() / "torn.mp4", "not a film");
  const Ref<VideoPlayer> player = MakeScreen(false);
  player->SetClip({folder.Path() / "torn.mp4"});
  player->Play();
  Play("wait 1");
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(started, 0);
  EXPECT_FALSE(player->IsPlaying());
}

TEST_F(VideoTest, TheDecodingLibrariesStayLoadedOnlyWhileAClipIsOpen) {
  const auto loaded = [] {
    void* library =
        dlopen("libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR), RTLD_LAZY | RTLD_NOLOAD);
    if (library) dlclose(library);
    return library != nullptr;
  };
  const Ref<VideoPlayer> player = MakeScreen(true);
  player->Play();
  Play("wait 0.5");
  ASSERT_EQ(started, 1);
  EXPECT_TRUE(loaded());
  player->Owner().Destroy();
  Frame();
  EXPECT_FALSE(loaded());
  // And they come back for the next clip.
  MakeScreen(false)->Play();
  Play("wait 0.5");
  EXPECT_EQ(started, 2);
}

}  // namespace
}  // namespace mindloft
