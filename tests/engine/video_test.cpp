/*
 * Checks video playback at two levels. MakeAnimation encodes a tiny animation in memory, whose
 * exact colours and times are then compared with what VideoDecoder puts into a texture. The tests
 * built on VideoTest's MakeScreen run a VideoPlayer on a canvas, count its started, finished and
 * failed events, and look at screenshots. The counters run on until a test sets them back, and a
 * screen has to be destroyed and a frame run before the next one is made.
 */
#include "engine/video/video_player.h"

#include <dlfcn.h>
#include <libavformat/version.h>
#include <webp/encode.h>
#include <webp/mux.h>

#include "engine/platform/files.h"
#include "engine/render/texture.h"
#include "engine/video/video_decoder.h"
#include "support/engine_test.h"

namespace mindloft {
namespace {

constexpr int Width = 8, Height = 4;

/// A lossless animated WebP file: each frame paints the left half in its colour and holds for its
/// milliseconds; the right half stays black at the top and white below, so that the frames after the first
/// are drawn as patches.
std::string MakeAnimation(const std::vector<std::pair<uint32_t, int>>& frames) {
  WebPAnimEncoderOptions options;
  WebPAnimEncoderOptionsInit(&options);
  WebPAnimEncoder* encoder = WebPAnimEncoderNew(Width, Height, &options);
  WebPConfig config;
  WebPConfigInit(&config);
  // Lossless, so that the tests can compare colours for equality.
  config.lossless = 1;
  WebPPicture picture;
  WebPPictureInit(&picture);
  // The pixel format and the size must be set before WebPPictureAlloc, which allocates the buffer
  // according to them.
  picture.use_argb = 1;
  picture.width = Width;
  picture.height = Height;
  WebPPictureAlloc(&picture);
  int start = 0;
  for (const auto& [argb, milliseconds] : frames) {
    // Columns 0 to 3 take the frame's colour. Of the other four, the row with i below 8 is black
    // and the three rows under it are white, which makes a picture that is upside down detectable.
    for (int i = 0; i < Width * Height; ++i)
      picture.argb[i] = i % Width < Width / 2 ? argb : i < Width ? 0xFF000000 : 0xFFFFFFFF;
    // The encoder takes the time at which a frame begins, not how long it lasts: 100, 300 and 200
    // ms give starts at 0, 100 and 400.
    EXPECT_TRUE(WebPAnimEncoderAdd(encoder, &picture, start, &config));
    start += milliseconds;
  }
  // A null frame closes the animation, and its time, 600 in that example, is what gives the last
  // frame its length.
  WebPAnimEncoderAdd(encoder, nullptr, start, nullptr);
  WebPData data;
  WebPDataInit(&data);
  EXPECT_TRUE(WebPAnimEncoderAssemble(encoder, &data));
  // Copied with its size, as the data holds zero bytes, and before WebPDataClear frees it.
  std::string bytes(reinterpret_cast<const char*>(data.bytes), data.size);
  WebPDataClear(&data);
  WebPPictureFree(&picture);
  WebPAnimEncoderDelete(encoder);
  return bytes;
}

constexpr uint32_t Red = 0xFFFF0000, Green = 0xFF00FF00, Blue = 0xFF0000FF;

class VideoTest : public EngineTest {
 protected:
  /// A packaged clip of six seconds on a screen in the middle.
  Ref<VideoPlayer> MakeScreen(bool loop) {
    MakeOnCanvas(
        fmt::format("{{name: Screen, size: [720, 520], RawImage: {{}}, VideoPlayer: {{clip: first-words, "
                    "target: ., loop: {}}}}}",
                    loop));
    const Ref<VideoPlayer> player = Get<VideoPlayer>("Screen");
    // Listening starts before the caller can call Play, so no event is missed.
    player->started.Add(player, [this] { ++started; });
    player->finished.Add(player, [this] { ++finished; });
    player->failed.Add(player, [this] { ++failed; });
    return player;
  }

  /// The middle of the screen, where the clip shows.
  Color Middle() { return Shoot(270).At(135, 240); }

  // Events since the last reset, added up over the players that a test makes.
  int started = 0, finished = 0, failed = 0;
};

TEST_F(VideoTest, EachFrameShowsForItsOwnTimeAndARewoundClipPlaysTheSameAgain) {
  const TemporaryFolder folder;
  const std::filesystem::path file = folder.Path() / "frames.webp";
  WriteFileWhole(file, MakeAnimation({{Red, 100}, {Green, 300}, {Blue, 200}}));
  VideoDecoder decoder(file);
  ASSERT_EQ(decoder.Width(), Width);
  ASSERT_EQ(decoder.Height(), Height);
  Texture texture(Width, Height);
  // The times lie on and just before the changes: 0.1 s already belongs to green, and at 0.6 s the
  // clip has ended, so ShowAt answers false while blue stays in the texture.
  const struct {
    double seconds;
    Color left;
    bool going;
  } moments[] = {{0, {1, 0, 0}, true},     {0.099, {1, 0, 0}, true}, {0.1, {0, 1, 0}, true},
                 {0.399, {0, 1, 0}, true}, {0.4, {0, 0, 1}, true},   {0.599, {0, 0, 1}, true},
                 {0.6, {0, 0, 1}, false}};
  for (const int round : {1, 2}) {
    for (const auto& moment : moments) {
      SCOPED_TRACE(fmt::format("round {} at {} s", round, moment.seconds));
      EXPECT_EQ(decoder.ShowAt(moment.seconds, texture), moment.going);
      EXPECT_EQ(texture.GetPixel(0, 0), moment.left);
      // The texture counts rows from the bottom, so the black top row is at Height - 1.
      EXPECT_EQ(texture.GetPixel(Width - 1, Height - 1), Color(0, 0, 0)) << "upside down";
      EXPECT_EQ(texture.GetPixel(Width - 1, 0), Color(1, 1, 1));
    }
    // The first round ended past the last frame; rewinding lets the second begin at 0 with red
    // again.
    decoder.Rewind();
  }
}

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
    // By now 6.5 s of a six-second clip have passed, so the end was reached once. A looping player
    // reports it too and plays on.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(player->IsPlaying(), loop);
    if (loop) {
      const Screenshot round = Shoot(270);
      Play("wait 1");
      EXPECT_FALSE(Shoot(270) == round) << "the second round stands still";
    }
    player->Owner().Destroy();
    // Destroy takes effect at the frame's end; without this frame the old Screen would still be
    // there when the next is made.
    Frame();
    started = finished = 0;
  }
}

TEST_F(VideoTest, AClipThatCannotBeReadFailsAndTheGameGoesOn) {
  const std::string animation = MakeAnimation({{Red, 100}, {Green, 100}});
  const TemporaryFolder folder;
  for (const auto& [name, bytes] : {std::pair<std::string, std::string>{"torn.mp4", "not a film"},
                                    {"torn.webp", "RIFF\x10\0\0\0WEBPVP8X not a picture"},
                                    {"cut.webp", animation.substr(0, animation.size() / 2)},
                                    {"empty.webp", ""}}) {
    SCOPED_TRACE(name);
    WriteFileWhole(folder.Path() / name, bytes);
    const Ref<VideoPlayer> player = MakeScreen(false);
    player->SetClip({folder.Path() / name});
    player->Play();
    Play("wait 1");
    // The failure arrives as one event, without a start before it, and leaves the player stopped.
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(started, 0);
    EXPECT_FALSE(player->IsPlaying());
    player->Owner().Destroy();
    Frame();
    failed = 0;
  }
}

TEST_F(VideoTest, OnlyAnMp4ClipLoadsItsLargeLibrariesAndOnlyWhileItIsOpen) {
  const auto loaded = [] {
    void* library =
        dlopen("libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR), RTLD_LAZY | RTLD_NOLOAD);
    if (library) dlclose(library);
    return library != nullptr;
  };
  const Ref<VideoPlayer> packaged = MakeScreen(true);
  packaged->Play();
  Play("wait 0.5");
  ASSERT_EQ(started, 1);
  EXPECT_FALSE(loaded());
  packaged->Owner().Destroy();
  Frame();

  const TemporaryFolder folder;
  const std::string film = (folder.Path() / "film.mp4").string();
  // Half a second of film, no longer than the wait below, so the screen loops to keep the film
  // open while the library is looked for.
  ASSERT_EQ(
      std::system(
          ("ffmpeg -v error -nostdin -f lavfi -i color=red:64x48:d=0.5 -pix_fmt yuv420p " + film).c_str()),
      0);
  for (const int round : {1, 2}) {
    SCOPED_TRACE(round);
    const Ref<VideoPlayer> player = MakeScreen(true);
    player->SetClip({film});
    player->Play();
    Play("wait 0.5");
    // The packaged clip has already counted one start, so the rounds expect 2 and 3.
    ASSERT_EQ(started, 1 + round);
    EXPECT_TRUE(loaded());
    player->Owner().Destroy();
    Frame();
    // The second round shows that the library can be loaded again after it was let go.
    EXPECT_FALSE(loaded());
  }
}

}  // namespace
}  // namespace mindloft
