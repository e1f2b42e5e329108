/*
 * Covers sharing a level as a picture or a recording, and playing back the microphone. Sharing
 * works on a copy of the level under `ShareLevelContainer`, so the tests hold a reference to that
 * copy and check that it goes away and leaves the real level alone. The microphone test feeds
 * samples through `host.microphone` and reads them back from the manager's clip.
 */
#include "app/app_constants.h"
#include "app/files/file_utilities.h"
#include "app/settings.h"
#include "engine/audio/audio_source.h"
#include "engine/render/texture.h"
#include "play/base_cell_manager.h"
#include "play/game_manager.h"
#include "services/media_manager.h"
#include "support/game_test.h"

namespace mindloft {
namespace {

using ShareTest = GameTest;

TEST_F(ShareTest, ThePictureIsFullSizeAndShowsTheLevel) {
  std::vector<std::shared_ptr<Texture>> pictures;
  for (const int question : {902, 904}) {
    OpenQuestion(question);
    GameManager::Instance().ShareToSocialMedia();
    const Ref<Node> copy = Find("ShareLevelContainer")->Child(0);
    Wait(2);
    EXPECT_FALSE(copy);
    EXPECT_FALSE(Find("ShareCanvas"));
    // Both pictures are saved under the same path, so each must be read before the next question
    // is shared.
    pictures.push_back(FileUtilities::GetTexture(AppConstants::AppDefaultSSPath));
    ASSERT_TRUE(pictures.back());
    ASSERT_EQ(pictures.back()->Width(), 1080);
    ASSERT_EQ(pictures.back()->Height(), 1920);
  }

  // Two levels share the frame around them, and little else.
  int differing = 0;
  // The size checks above keep this index in range. The bound is about a quarter of the 2,073,600
  // pixels.
  for (int i = 0; i < 1080 * 1920; ++i) differing += pictures[0]->Pixels()[i] != pictures[1]->Pixels()[i];
  EXPECT_GT(differing, 500'000);
}

TEST_F(ShareTest, ARecordingEndsWithoutARecorderAndItsCopyCannotEndTheLevel) {
  OpenQuestion(902);
  Settings::SetIsInstagramButtonFirstClicked(true);
  Play("tap InstaButton");
  const Ref<BaseCellManager> copy = Find("ShareLevelContainer")->GetInChildren<BaseCellManager>();
  // The copy has the same logic as the level, so its reports must neither change the game's state
  // nor cause a vibration.
  copy->ReportFailure();
  copy->ReportSuccess();
  Wait(4.5f);
  EXPECT_TRUE(copy);
  EXPECT_EQ(State(), GameState::Playing);
  EXPECT_THAT(host.CallsOf("vibrate"), testing::IsEmpty());

  Wait(1);
  EXPECT_FALSE(copy);
  EXPECT_FALSE(Find("ShareCanvas"));
  // The real level must still be playable to its end after the copy is gone.
  EXPECT_TRUE(PlaySolution());
}

using MicrophoneTest = EngineTest;

// What the microphone hears goes round a minute's clip and is played as it comes; with no microphone, the
// manager only says so.
TEST_F(MicrophoneTest, PlaysWhatItHearsAndStopsWithTheSource) {
  MediaManager& media = MediaManager::Instance();
  media.StartMicrophone();
  EXPECT_FALSE(media.IsListening());
  EXPECT_TRUE(host.Logged("no microphone"));

  host.microphone = std::vector<int16_t>(3000, 12000);
  media.StartMicrophone();
  Wait(0.1f);
  ASSERT_TRUE(media.IsListening());
  EXPECT_TRUE(host.microphone->empty());
  const std::span<const int16_t> heard = media.MicrophoneClip().Samples();
  EXPECT_EQ(heard.size(), size_t(MediaManager::MicrophoneSeconds * Engine::AudioRate));
  // All 3000 samples must lie within the first 3100, each written once; the spare 100 would show a
  // repeated write.
  EXPECT_EQ(std::ranges::count(heard.first(3100), 12000), 3000);
  EXPECT_TRUE(media.microphoneSource->IsPlaying());
  EXPECT_TRUE(media.microphoneSource->Loop());

  host.microphone->assign(500, -7000);
  Wait(0.1f);
  // The second batch continues at index 3000, right behind the first, and shows through the span
  // taken earlier.
  EXPECT_EQ(heard[3000], -7000);
  media.StopMicrophone();
  EXPECT_FALSE(host.microphoneOn);
  Wait(0.1f);
  EXPECT_FALSE(media.microphoneSource->IsPlaying());
}

}  // namespace
}  // namespace mindloft
