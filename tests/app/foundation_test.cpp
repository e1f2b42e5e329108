// Singletons, settings, the profile's repair, the device and the small helpers.

#include "app/app_constants.h"
#include "app/device/device.h"
#include "app/device/native.h"
#include "app/profile_manager.h"
#include "app/settings.h"
#include "app/util/helpers.h"
#include "app/util/levenshtein_distance.h"
#include "app/util/string_extensions.h"
#include "app/util/time_extensions.h"
#include "app/util/transform_extensions.h"
#include "app/util/utility_extensions.h"
#include "engine/platform/preferences.h"
#include "play/question.h"
#include "support/engine_test.h"

namespace mindloft {
namespace {

using testing::ElementsAre;
using namespace std::string_literals;
using Foundation = EngineTest;

TEST_F(Foundation, ASingletonIsFoundOrMadeAndForgottenWhenItEnds) {
  const Ref<Node> placed = Make("{name: Placed, ProfileManager: }");
  // A manager placed in the scene doesn't count as created until Instance() has looked for it.
  EXPECT_FALSE(ProfileManager::IsCreated());
  EXPECT_EQ(&ProfileManager::Instance().Owner(), placed.Get());
  EXPECT_TRUE(ProfileManager::IsCreated());

  // Destroying a second manager leaves neither: the placed node has lost its own as well, and the
  // next Instance() makes a node named after the type.
  Make("ProfileManager:")->Destroy();
  Frames(2);
  EXPECT_FALSE(ProfileManager::IsCreated());
  EXPECT_FALSE(placed->Get<ProfileManager>());
  EXPECT_EQ(ProfileManager::Instance().Owner().Name(), "ProfileManager");
}

TEST_F(Foundation, SettingsFollowThePreferencesAndAnnounceEveryWrite) {
  EXPECT_TRUE(Settings::Music());
  EXPECT_FALSE(Settings::AdConsent());
  // Written past Settings on purpose: the getter reads the preference itself, and a value of 2
  // counts as on.
  Preferences::SetInt("PlayerPrefKeyAdConsent", 2);
  EXPECT_TRUE(Settings::AdConsent());
  Settings::SetIsGDPRApplicable(true);
  EXPECT_FALSE(Settings::IsGDPRApplicable());

  std::vector<bool> heard;
  Settings::SoundFxEvent().Add(Make("name: Listener"),
                               [&](bool on) { heard.push_back(on && Settings::SoundFX()); });
  for (const bool on : {true, true, false}) Settings::SetSoundFX(on);
  EXPECT_THAT(heard, ElementsAre(true, true, false));

  // Despite its name the setter appends to a comma-separated list, which the getter parses
  // strictly: "1x" throws instead of being read as 1.
  for (const int level : {4, 17, 23}) Settings::SetSkippedLevel(level);
  EXPECT_EQ(Preferences::GetString("GameDataSkippedLevels"), "4,17,23");
  EXPECT_THAT(Settings::SkippedLevels(), ElementsAre(4, 17, 23));
  Preferences::SetString("GameDataSkippedLevels", "4,1x");
  EXPECT_THROW(Settings::SkippedLevels(), std::invalid_argument);
}

TEST_F(Foundation, TheLevelListsAreRepairedAgainstThePool) {
  QuestionPool pool;
  for (const int number : {11, 12, 7, 14, 15}) pool.Questions.push_back({.No = number});
  ProfileManager& profiles = ProfileManager::Instance();
  // Level n belongs to the n-th question of the pool. The repeated pass of level 3 is merged, its
  // skip goes because it is passed, and level 5 gets the fifth number, 15, instead of 5. The
  // highest level left is 5, so the player stands at 6.
  profiles.User() = {.PassedLevels = {{3, 7}, {3, 7}}, .SkippedLevels = {{3, 9}, {5, 5}}};
  profiles.FixLocalProfile(pool);
  EXPECT_EQ(
      profiles.User(),
      (UserProfile{.LevelIndex = 6, .OpenedLevel = 6, .PassedLevels = {{3, 7}}, .SkippedLevels = {{5, 15}}}));
  // Level numbers start at 1 and the pool holds five questions, so 0 and 6 are the nearest numbers
  // without one.
  for (const int outside : {0, 6}) {
    profiles.User().PassedLevels = {{outside, 1}};
    EXPECT_THROW(profiles.FixLocalProfile(pool), std::out_of_range);
  }
}

TEST_F(Foundation, AnEmptyLinkRequestsAndOpensNothing) {
  for (const char* link : {"", "https://example.org/owl"}) {
    host.SetSetting("AppInstagramUrl", link);
    RunDetached(UtilityExtensions::GetRequest(AppConstants::AppInstagramUrl()));
    UtilityExtensions::OpenUrl(AppConstants::AppInstagramUrl());
    Frames(2);
  }
  // Both rounds are checked together: the empty link of the first must leave no entry in either
  // list.
  EXPECT_THAT(host.requestedUrls, ElementsAre("https://example.org/owl"));
  EXPECT_EQ(host.openedUrls, host.requestedUrls);
}

TEST_F(Foundation, TheDeviceIsClassifiedNamedAndShaken) {
  // The last phone is longer in pixels than the tablet, 2700 against 2560, so the long side alone
  // can't decide. The tablet is held sideways, so width and height can't be taken as they come.
  for (const auto& [screen, type] : {std::pair{Vec2(1080, 1920), DeviceType::Phone},
                                     {{2560, 1600}, DeviceType::Tablet},
                                     {{1080, 2700}, DeviceType::Phone}}) {
    host.screen = screen;
    EXPECT_EQ(DetectDevice::GetDeviceType(), type) << screen.x << 'x' << screen.y;
  }
  EXPECT_EQ(SystemHelper::deviceNetworkUniqueID(), "anr_playtestdevice");
  // Levels other than 1 and 2 fall back to the full strength of 255, below the range as well as
  // above it.
  for (const auto& [level, strength] : {std::pair{1, 50}, {2, 100}, {0, 255}, {3, 255}}) {
    Native::Vibrate(level);
    EXPECT_THAT(host.CallsOf("vibrate").back().arguments,
                ElementsAre(testing::_, PlatformValue(strength), PlatformValue(50)));
  }
}

TEST_F(Foundation, RandomDatesKeepTheirBoundsAndImpossibleOnesAreRefused) {
  const DateTime now = Clock::DeviceNow();
  for (int i = 0; i < 20; ++i) {
    // Both hour bounds are exclusive, so 8 and 10 leave just 9, which makes a random draw
    // checkable.
    const DateTime drawn = TimeExtensions::GenerateRandomRangeDateUsingHours(now, 2, 8, 10);
    EXPECT_EQ(drawn.Hour(), 9);
    EXPECT_TRUE(now <= drawn && drawn < now + std::chrono::days(2));
  }
  for (const auto& [days, after, before] :
       {std::tuple{0, 8, 20}, {1, 8, 9}, {1, 23, 99}, {1, -9, 0}, {1, 20, 8}}) {
    EXPECT_THROW(TimeExtensions::GenerateRandomRangeDateUsingHours(now, days, after, before),
                 std::invalid_argument);
  }
}

TEST_F(Foundation, TagsAreFoundDepthFirstAndEdgesMoveAlone) {
  const Ref<Node> root = Make(R"(
    tag: T
    size: [400, 200]
    children:
      - {name: A, children: [{name: B, tag: T, active: false}]}
      - {name: C, tag: T, stretch: both, pivot: [0.25, 1], children: [{name: D, tag: T}]})");
  // The root is left out although it has the tag, a parent comes before its child, and the
  // inactive B is found too.
  EXPECT_THAT(TransformExtensions::FindObjectsWithTag(*root, "T"),
              ElementsAre(root->Find("B"), root->Find("C"), root->Find("D")));

  Node& panel = *root->Find("C");
  RectTransformExtensions::SetLeft(panel, 40);
  RectTransformExtensions::SetTop(panel, 10);
  // The root spans -200 to 200 and -100 to 100 around the origin. Only the left and top edges
  // move, by 40 and 10, whatever the uneven pivot.
  EXPECT_EQ(panel.WorldBounds().min, Vec2(-160, -100));
  EXPECT_EQ(panel.WorldBounds().max, Vec2(200, 90));
  RectTransformExtensions::SetRightBottomPosition(panel, {0, 0});
  // This one moves the panel without resizing it: 360 wide with its right edge at 0, it starts at
  // -360.
  EXPECT_EQ(panel.WorldBounds().min, Vec2(-360, 0));
}

TEST(SmallHelpers, Conversions) {
  using namespace StringExtensions;
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds; the hours are dropped.
  EXPECT_EQ(ConvertToReadableTimeFormat(3725), "02:05");
  EXPECT_EQ(Reverse("a猫🦉é"), "é🦉猫a");
  EXPECT_EQ(ConvertRGBStringToColor("255, 0,128"), Color::Hex(0xFF0080));
  EXPECT_THROW(ConvertRGBStringToColor("1,2"), std::out_of_range);
  EXPECT_THROW(ConvertRGBStringToColor("1,2,x"), std::invalid_argument);
  // Cut towards zero; rounding would give -2.
  EXPECT_FLOAT_EQ(Helpers::Truncate(-1.999f, 2), -1.99f);
}

TEST(SmallHelpers, TheDigestIsTheStandardOneAcrossBlockEdges) {
  // MD5 works in blocks of 64 bytes and appends one byte and an eight-byte length. So 55 bytes
  // just fill a block, 56 need a second one, and 64 leave the padding a block of its own.
  const std::pair<std::string, const char*> cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
      {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
      {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
      {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
      {"\xff\x00\x80"s, "60cdccd4000580a3c394b8ad6ea9b899"},
  };
  for (const auto& [bytes, digest] : cases)
    EXPECT_EQ(StringExtensions::Md5Hex(bytes), digest) << bytes.size();
}

TEST(SmallHelpers, EditDistance) {
  // Swapping two neighbours costs two edits, and case counts. The Chinese pair differs by one
  // character, which is three bytes, so a comparison by bytes would give 3.
  for (const auto& [s, t, distance] : {std::tuple{"", "", 0},
                                       {"", "owl", 3},
                                       {"kitten", "sitting", 3},
                                       {"ab", "ba", 2},
                                       {"Owl", "owl", 1},
                                       {"猫头鹰", "猫鹰", 1}}) {
    EXPECT_EQ(LevenshteinDistance::Compute(s, t), distance) << s;
    EXPECT_EQ(LevenshteinDistance::Compute(t, s), distance) << s;
  }
  EXPECT_THROW(LevenshteinDistance::GetDamerauLevenshteinDistance("", "a"), std::invalid_argument);
}

}  // namespace
}  // namespace mindloft
