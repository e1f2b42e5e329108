/*
 * Checks the managers that carry calls from the game to the host platform and bring its answers
 * back. Outgoing calls are compared with the host's record of method names and arguments. Answers
 * arrive as messages addressed to a node by name, with the text and its result joined by "#", and
 * are handled in a later frame. While an advertisement is open the game's sounds are muted, and
 * its answer restores them and runs the waiting callbacks.
 */
#include "engine/audio/audio_source.h"
#include "services/bridge/ad_manager.h"
#include "services/bridge/managers.h"
#include "support/engine_test.h"

namespace mindloft {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Values = std::vector<PlatformValue>;

class BridgeTest : public EngineTest {
 protected:
  static Zq::ADManager& Ads() { return *Zq::ADManager::Instance(); }
  // The callback writes into this fixture, so several recorders share one list in the order they
  // are answered.
  Zq::ADManager::Callback Recorder() {
    return [this](bool finished) { results.push_back(finished); };
  }
  void Answer(const std::string& node, const std::string& method, const std::string& text) {
    host.Running().PostMessage(node, method, text);
    // A posted message is not delivered until a frame runs.
    Frame();
  }

  std::vector<bool> results;
};

TEST_F(BridgeTest, AManagerIsMadeOnceAndNeverAgainAfterItsEnd) {
  const Ref<Zq::ADManager> manager = Zq::ADManager::Instance();
  EXPECT_EQ(manager->Owner().Name(), "ADManager");
  EXPECT_EQ(manager->Tag(), "AD");
  EXPECT_EQ(Zq::ADManager::Instance(), manager);

  manager->Owner().Destroy();
  Frame();
  // Asking for the manager after its end gives null and does not make a new node, so callers late
  // in a shutdown must expect that.
  EXPECT_FALSE(Zq::ADManager::Instance());
  EXPECT_FALSE(Scene::Find("ADManager"));
}

TEST_F(BridgeTest, OperationsReachTheHostActivityUnderItsOwnNames) {
  // Looks at the latest call, so it has to come directly after the operation it checks.
  const auto expectSent = [&](std::string_view method, const Values& arguments) {
    EXPECT_EQ(host.platformCalls.back().method, method);
    EXPECT_EQ(host.platformCalls.back().arguments, arguments) << method;
  };
  const Zq::Attributes map{{"start", "1"}, {"level", "12"}};
  Ads().OpenAd("a", 1, 2, 3, 4);
  expectSent("openYsAd", {"a", 1, 2, 3, 4});
  Ads().OpenYsAd("a", 1, 2, 3, 4);
  // OpenAd and OpenYsAd reach the same platform method, but the second adds a sixth argument, 1.
  expectSent("openYsAd", {"a", 1, 2, 3, 4, 1});
  Zq::TjManager::Instance()->TJCustomEvent("self_start", map);
  expectSent("TJCustomEvent", {"self_start", map});
  Zq::CoreManager::Instance()->NotifyNotification(7, "hi", 5, 2, map);
  // A platform value is compared by its type as well as its number, so a plain 5 would not match
  // here.
  expectSent("notifyNotification", {7, "hi", int64_t{5}, 2, map});
  Zq::CoreManager::Instance()->GetPackageName();
  expectSent("getPkgName", {});

  host.SetSetting("PublisherChannel", "shop");
  EXPECT_EQ(Zq::CoreManager::Instance()->GetChannel(), "shop");
}

TEST_F(BridgeTest, ANativeAdvertisementIsPlacedInScreenPixels) {
  // The canvas is 540 units wide on a screen of 1080 pixels, so everything doubles: size 300 by
  // 250 becomes 600 by 500, and the offset 100, -200 becomes 200, 400 measured down from the top.
  // Size goes first, then position.
  const Ref<Node> canvas = Make(R"({size: [540, 960], Canvas: {mode: World}, children: [
      {name: Area, anchor: top-left, pivot: top-left, at: [100, -200], size: [300, 250]}]})");
  Ads().OpenNativeAd(*canvas->Find("Area"), "load_msg");
  EXPECT_EQ(host.platformCalls.back().arguments, (Values{"load_msg", 600, 500, 200, 400}));
  // Without a canvas there is no screen position to compute, and zeros are sent.
  Ads().OpenNativeAd(*Make("{size: 100}"), "load_msg");
  EXPECT_EQ(host.platformCalls.back().arguments, (Values{"load_msg", 0, 0, 0, 0}));
}

TEST_F(BridgeTest, TwoOpensShareOneAnswerWhichRestoresExactlyTheMutedSources) {
  const Ref<AudioSource> loud = Make("{sound: pop}")->Get<AudioSource>();
  // Muted before any advertisement, so it must still be muted after the answer.
  const Ref<AudioSource> quiet = Make("{sound: pop, mute: true}")->Get<AudioSource>();
  Ads().OpenAd(DataConfig::buff_zeze, Recorder());
  Ads().OpenAd(DataConfig::buff_zeze, Recorder());
  // None of these is an answer for the open placement: the mark or the result is missing, the
  // result is no known word, or the placement is another one.
  for (const char* ignored : {"buff_zeze", "buff_zeze#", "buff_zeze#yes", "gold_zeze#true", ""}) {
    Answer("ADManager", "VideoCallBack", ignored);
    EXPECT_TRUE(loud->Mute()) << ignored;
  }
  EXPECT_THAT(results, IsEmpty());

  Answer("ADManager", "VideoCallBack", "buff_zeze#True");
  EXPECT_FALSE(loud->Mute());
  EXPECT_TRUE(quiet->Mute());
  // The first answer already served both callbacks, so this repeated one must add no further
  // results.
  Answer("ADManager", "VideoCallBack", "buff_zeze#true");
  EXPECT_THAT(results, ElementsAre(true, true));
}

TEST_F(BridgeTest, ACallbackMayOpenItsPlacementAgain) {
  // The callback registers a new one for the placement being answered. If the waiting list were
  // cleared after the callbacks ran, the new one would be lost.
  Ads().OpenAd(DataConfig::gift_zeze, [&](bool) { Ads().OpenAd(DataConfig::gift_zeze, Recorder()); });
  Wait(4);
  EXPECT_THAT(results, ElementsAre(true));
}

TEST_F(BridgeTest, NothingIsMutedForABannerOrAPlacementThatIsNotReady) {
  const Ref<AudioSource> source = Make("{sound: pop}")->Get<AudioSource>();
  Ads().OpenAd(DataConfig::banner, nullptr);
  host.SetSetting("PublisherAdOutcome", "not-ready");
  Ads().OpenAd(DataConfig::buff_zeze, Recorder());
  EXPECT_FALSE(source->Mute());
  Wait(2);
  EXPECT_EQ(host.CallsOf("openAd").size(), 1u);
  EXPECT_THAT(results, IsEmpty());
}

TEST_F(BridgeTest, AUserInfoAnswerWithoutItsMarkIsIgnored) {
  std::vector<std::string> answers;
  // Both messages are posted before the request but delivered in the frames after it, when the
  // callback is already waiting.
  host.Running().PostMessage("SocialManager", "GetUserInfoCallBack", "no mark");
  host.Running().PostMessage("SocialManager", "GetUserInfoCallBack", "Ada#true");
  Zq::SocialManager::Instance()->GetUserInfo(
      1, [&](bool success, Zq::Text info) { answers.push_back(success ? info : "failed"); });
  Frames(2);
  EXPECT_THAT(answers, ElementsAre("Ada"));
}

}  // namespace
}  // namespace mindloft
