/*
 * Checks the services through what they leave behind: playing audio sources, calls and
 * notifications recorded by `host`, log lines, and stored preferences. The services are mostly
 * reached through `Instance()`, while EngineTest launches an engine with an empty scene for each
 * test. A test acts, moves time on with `Wait`, `Frames` or `host.PassTime`, and then compares the
 * records.
 */
#include "app/app_manager.h"
#include "app/settings.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/clock.h"
#include "engine/platform/preferences.h"
#include "services/addressable_extensions.h"
#include "services/ads_manager.h"
#include "services/asset_manager.h"
#include "services/audio_manager.h"
#include "services/notification_manager.h"
#include "services/vibration.h"
#include "support/engine_test.h"

namespace mindloft {
namespace {

using namespace std::chrono_literals;
using ServicesTest = EngineTest;

// Counts over the whole scene, so music and effects add up: one means music alone, two means an
// effect beside it.
int SourcesPlaying() {
  return std::ranges::count_if(Scene::FindAllOfType<AudioSource>(),
                               [](auto source) { return source->IsPlaying(); });
}

TEST_F(ServicesTest, SoundMusicAndVibrationFollowTheirSettings) {
  // Off has to come first. Nothing here clears the host's record of calls, so a vibration from the
  // on pass would still be counted in a later off pass.
  for (const bool on : {false, true}) {
    Settings::SetMusic(on);
    Settings::SetSoundFX(on);
    Settings::SetVibrate(on);
    AudioManager::Instance().PlayBGMusic(1);
    // An unknown effect must be passed over without a fault and without a playing source, which
    // leaves the music as the one counted below.
    AudioManager::Instance().PlaySFX("no such effect");
    EXPECT_EQ(SourcesPlaying(), on ? 1 : 0);
    if (on) {
      const Ref<AudioSource> music = AudioManager::Instance().Get<AudioSource>();
      EXPECT_EQ(music->Clip(), AudioClip::Load("BackgroundMusic/1"));
      EXPECT_TRUE(music->Loop());
      EXPECT_FLOAT_EQ(music->Volume(), 0.7f);
    }
    AudioManager::Instance().PlaySFX("Success");
    EXPECT_EQ(SourcesPlaying(), on ? 2 : 0);
    Vibration::Vibrate(VibrationTypes::ImpactHeavy);
    ASSERT_EQ(host.CallsOf("vibrate").size(), on ? 1u : 0u);
    if (on) {
      EXPECT_EQ(host.CallsOf("vibrate")[0].arguments.at(1), PlatformValue(255));
    }
  }
}

TEST_F(ServicesTest, TheOldAdvertisementFacadeOnlyHidesTheBanner) {
  AdsManager& ads = AdsManager::Instance();
  int results = 0;
  ads.LoadInterstitial();
  ads.LoadRewardedVideo();
  ads.ShowInterstitial([&](bool) { ++results; });
  ads.ShowRewardedVideo([&](bool, bool) { ++results; });
  // Leaves time for a late callback, so that zero results means none is coming rather than none
  // yet.
  Wait(5);
  EXPECT_EQ(results, 0);
  EXPECT_THAT(host.platformCalls, testing::IsEmpty());

  ads.HideBanner();
  ASSERT_EQ(host.CallsOf("closeAd").size(), 1u);
  EXPECT_EQ(host.CallsOf("closeAd")[0].arguments, std::vector<PlatformValue>{"banner"});
  EXPECT_TRUE(host.Logged("ADManger CloseAd : banner"));
}

TEST_F(ServicesTest, RequestsJoinOneLoadAndAFailureIsCachedAsEmpty) {
  using namespace Duskvane::AssetManagement::AssetManager;
  const Ref<Node> owner = Node::Create("Owner");
  int loads = 0, heard = 0;
  OnAssetLoaded().Add(owner, [&] { ++loads; });
  AsyncOperationHandle<AudioClip> handle;
  // The second "pop" is asked for before any frame has run, so it joins the first one's load:
  // three requests, two loads.
  for (const char* key : {"pop", "pop", "missing"}) {
    ASSERT_FALSE(TryGetOrLoadObjectAsync({key}, handle));
    // The handle is captured by value because the next turn of the loop overwrites the shared
    // variable. Both "pop" handles add 1 and "missing" adds 0, hence 2.
    handle.Completed().Add(owner, [&, handle] { heard += handle.Result() ? 1 : 0; });
  }
  Frames(2);
  EXPECT_EQ(loads, 2);
  EXPECT_EQ(heard, 2);
  EXPECT_TRUE(TryGetOrLoadObjectAsync({"pop"}, handle));
  EXPECT_EQ(handle.Result(), AudioClip::Effect("pop"));
  // A finished failure answers true like a finished success, so callers must look at the result
  // and not at the return value alone.
  EXPECT_TRUE(TryGetOrLoadObjectAsync({"missing"}, handle));
  EXPECT_FALSE(handle.Result());
  EXPECT_THROW(TryGetOrLoadObjectAsync({}, handle), std::invalid_argument);
}

TEST_F(ServicesTest, AClosedPanelIsHiddenAtOnceAndReleasedLater) {
  const Ref<Node> panel = Node::Create("Panel"), doomed = Node::Create("Doomed");
  int calls = 0;
  AddressableExtensions::DisableAndReleaseWithDelay(panel, 0, 1, [&] { ++calls; });
  // This node is destroyed before its half second is over, so its callback must never run; the
  // single call expected at the end leaves room for the panel's alone.
  AddressableExtensions::DisableAndReleaseWithDelay(doomed, 0.5f, 0, [&] { ++calls; });
  doomed->Destroy();
  EXPECT_FALSE(panel->IsActive());
  Wait(0.9f);
  EXPECT_TRUE(panel);
  Wait(0.2f);
  EXPECT_FALSE(panel);
  EXPECT_EQ(calls, 1);
}

TEST_F(ServicesTest, ConfiguredNotificationsLastFromAPauseToTheResume) {
  AppManager::Instance().CustomNotifications().LocalNotifications = {{.Message = "Come back", .Time = 3600}};
  NotificationManager::Instance().Initialize();
  for (const bool enabled : {false, true}) {
    Settings::SetLocalNotificationsEnabled(enabled);
    host.SetInBackground(true);
    ASSERT_EQ(host.notifications.size(), enabled ? 1u : 0u);
    if (enabled) {
      EXPECT_EQ(host.notifications[0].delay, 1h);
      // The preference key is the notification's `Time` as text, and its value is the device time
      // at the pause.
      EXPECT_EQ(DateTime::Parse(Preferences::GetString("3600")), Clock::DeviceNow());
    }
    host.SetInBackground(false);
    EXPECT_TRUE(host.notifications.empty());
  }
}

TEST_F(ServicesTest, FixedNotificationsFindTheirNextTime) {
  NotificationManager& manager = NotificationManager::Instance();
  // Both notifications aim at noon. At 11:50 today's noon is 10 minutes off and is taken; at 11:57
  // it is too close, so the daily one moves to tomorrow, 24 h 3 min away. In the last row it is
  // Sunday 9:00: the daily one takes noon in 3 h, but the Sunday one waits a further week.
  const struct {
    std::chrono::minutes afterTuesdayMidnight, untilNoon, untilSunday;
  } cases[] = {{11h + 50min, 10min, 120h + 10min},
               {11h + 57min, 24h + 3min, 120h + 3min},
               {13h, 23h, 119h},
               {120h + 9h, 3h, 168h + 3h}};
  // The table holds only while the test clock starts on a Tuesday.
  const DateTime tuesday = Clock::Now().Date();
  for (const auto& [now, untilNoon, untilSunday] : cases) {
    // Earlier cases have already moved the clock, so just the difference is passed. The offsets
    // must therefore rise from row to row.
    host.PassTime(tuesday + now - Clock::Now());
    manager.DailyChallangeStartedNotification();
    EXPECT_NEAR(host.notifications.back().delay / 1s, untilNoon / 1s, 1);
    manager.SundayNotification();
    EXPECT_NEAR(host.notifications.back().delay / 1s, untilSunday / 1s, 1);
  }
}

}  // namespace
}  // namespace mindloft
