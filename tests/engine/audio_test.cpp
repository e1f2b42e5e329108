#include <SDL2/SDL_audio.h>

#include "engine/audio/audio_source.h"
#include "engine/content/template.h"
#include "support/engine_test.h"

namespace mindloft {
namespace {

class AudioTest : public EngineTest {
 protected:
  /// Runs the game for that long, and gives the left channel of what a listener heard.
  std::vector<float> Listen(float seconds) {
    std::vector<float> left, block(2 * Engine::AudioRate / fps);
    for (int frame = 0; frame < FramesIn(seconds); ++frame) {
      Frame();
      host.Running().MixAudio(block);
      for (size_t i = 0; i < block.size(); i += 2) left.push_back(block[i]);
    }
    return left;
  }

  static float Peak(const std::vector<float>& samples) {
    return std::max(std::ranges::max(samples), -std::ranges::min(samples));
  }
};

TEST_F(AudioTest, PlaybackEndsInSimulatedTimeWithoutAListener) {
  const Ref<AudioSource> once = Make("{sound: ding, playOnEnable: true}")->Get<AudioSource>();
  const Ref<AudioSource> looping = Make("{sound: ding, playOnEnable: true, loop: true}")->Get<AudioSource>();
  Wait(once->Clip().Length() - 0.1);
  EXPECT_TRUE(once->IsPlaying());
  Wait(0.2f);
  EXPECT_FALSE(once->IsPlaying());
  EXPECT_TRUE(looping->IsPlaying());
  looping->Owner().SetActive(false);
  EXPECT_FALSE(looping->IsPlaying());
}

TEST_F(AudioTest, OneShotsAddUpButNeverClipWhilePlayReplaces) {
  const Ref<AudioSource> source = Make("{sound: ding}")->Get<AudioSource>();
  const auto peakOf = [&](int oneShots) {
    for (int i = 0; i < oneShots; ++i) source->PlayOneShot(source->Clip());
    return Peak(Listen(2));
  };
  const float single = peakOf(1);
  EXPECT_GT(single, 0.1f);
  EXPECT_NEAR(peakOf(2), 2 * single, 0.001f);
  EXPECT_LE(peakOf(30), 1);
  source->Play();
  source->Play();
  EXPECT_NEAR(Peak(Listen(2)), single, 0.001f);
}

TEST_F(AudioTest, MutingStoppingAndDestroyingFadeOutWithoutAClick) {
  for (const auto end :
       {+[](AudioSource& source) { source.SetMute(true); }, +[](AudioSource& source) { source.Stop(); },
        +[](AudioSource& source) { source.Owner().Destroy(); }}) {
    const Ref<AudioSource> source =
        Make("{sound: engine, loop: true, playOnEnable: true}")->Get<AudioSource>();
    const std::vector<float> before = Listen(0.5f);
    end(*source);
    const std::vector<float> after = Listen(0.05f);
    EXPECT_GT(Peak(after), 0.01f);
    EXPECT_NEAR(after.front(), before.back(), 0.05f);
    EXPECT_EQ(Peak(Listen(0.1f)), 0);
  }
}

TEST_F(AudioTest, ALoopFadesInFromWhereverItStarts) {
  const Ref<AudioSource> source = Make("{sound: engine, loop: true}")->Get<AudioSource>();
  source->Play();
  source->Seek(0.5f);
  const std::vector<float> heard = Listen(0.1f);
  EXPECT_LT(Peak({heard.begin(), heard.begin() + 32}), 0.02f);
  EXPECT_GT(Peak(heard), 0.1f);
}

TEST_F(AudioTest, MusicReadAsItPlaysSoundsAsTheWholeFile) {
  // The samples as a reader of whole files finds them.
  SDL_AudioSpec format{};
  Uint8* bytes = nullptr;
  Uint32 size = 0;
  ASSERT_TRUE(SDL_LoadWAV(Content::Path("audio/BackgroundMusic/1.wav").c_str(), &format, &bytes, &size));
  const std::vector<int16_t> whole(reinterpret_cast<int16_t*>(bytes),
                                   reinterpret_cast<int16_t*>(bytes + size));
  SDL_FreeWAV(bytes);
  const AudioClip music = AudioClip::Load("BackgroundMusic/1");
  ASSERT_EQ(music.Channels(), format.channels);
  ASSERT_EQ(music.SampleCount(), whole.size());
  const size_t frames = whole.size() / 2;

  const Ref<AudioSource> source = Make("{sound: engine, loop: true}")->Get<AudioSource>();
  source->SetClip(music);
  // A second is more than the file gives at once: from the middle, and over the end back to the start.
  for (const float seconds : {0.7f, static_cast<float>(music.Length()) - 0.1f}) {
    source->Play();
    source->Seek(seconds);
    const std::vector<float> heard = Listen(1);
    const auto start = static_cast<size_t>(static_cast<double>(seconds) * Engine::AudioRate);
    size_t compared = 0;
    // Past the fade-in, and where the limiter leaves the sound alone.
    for (size_t i = 512; i < heard.size(); ++i) {
      const float expected = whole[(start + i) % frames * 2] / 32768.f;
      if (std::abs(expected) >= 0.75f) continue;
      ASSERT_NEAR(heard[i], expected, 1e-4f) << "at " << seconds << " s, sample " << i;
      ++compared;
    }
    EXPECT_GT(compared, heard.size() / 2);
  }
  EXPECT_EQ(music.Samples().size(), whole.size());
  EXPECT_TRUE(std::ranges::equal(music.Samples(), whole));
}

TEST(AudioClipTest, ARecordingIsWrittenRoundAndOnlyARecording) {
  AudioClip recording = AudioClip::Recording(3.0 / Engine::AudioRate);
  EXPECT_EQ(recording.Write(2, std::array<int16_t, 3>{1, 2, 3}), 2u);
  EXPECT_THAT(recording.Samples(), testing::ElementsAre(2, 3, 1));
  AudioClip none;
  EXPECT_THROW(none.Write(0, std::array<int16_t, 1>{1}), std::logic_error);
}

}  // namespace
}  // namespace mindloft
