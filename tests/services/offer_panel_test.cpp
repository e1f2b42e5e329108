#include "app/ui/tips_panel.h"
#include "engine/audio/audio_source.h"
#include "meta/popup_manager.h"
#include "services/audio_manager.h"
#include "services/bridge/data_config.h"
#include "support/game_test.h"

namespace mindloft {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class OfferPanelTest : public GameTest {
 protected:
  OfferPanelTest() { StartOnMap(); }

  void Offer(const std::string& outcome) {
    // Results of an earlier offer must go, since the checks compare the whole list.
    results.clear();
    host.SetSetting("PublisherAdOutcome", outcome);
    PopupManager::Instance().ShowRewardedAdsPanel(
        "GetMoreCoinFromHint", [this](bool earned) { results.push_back(earned); }, "", DataConfig::gold_zeze);
    Frames(3);
  }

  std::vector<bool> results;
};

TEST_F(OfferPanelTest, ClaimingMutesAnswersAndUnmutesThroughTheBridge) {
  const Ref<AudioSource> music = AudioManager::Instance().Get<AudioSource>();
  for (const bool finished : {true, false}) {
    Offer(finished ? "finished" : "not-finished");
    const Ref<Node> panel = Find("RewardedAdsPanel");
    Play("wait ClaimButton \n tap ClaimButton \n wait 1.1");
    EXPECT_TRUE(Find("StandInNotice/Advertisement"));
    EXPECT_TRUE(music->Mute());
    // The panel closes at the claim, but its caller hears nothing until the advertisement has
    // ended.
    EXPECT_FALSE(panel);
    EXPECT_THAT(results, IsEmpty());

    Wait(1);
    EXPECT_THAT(results, ElementsAre(finished));
    EXPECT_TRUE(music->IsPlaying() && !music->Mute());
    EXPECT_FALSE(Find("StandInNotice"));
  }
}

TEST_F(OfferPanelTest, WithoutAnAdvertisementItCanOnlyBeDeclinedAndThatAfterADelay) {
  Offer("not-ready");
  // Even declining is held back at first, and the claim stays out of reach because nothing can be
  // shown.
  Wait(1.3f);
  EXPECT_FALSE(CanTouch("ClaimButton"));
  EXPECT_FALSE(CanTouch("NoThanksButton"));
  Play("wait NoThanksButton \n tap NoThanksButton");
  EXPECT_THAT(results, ElementsAre(false));
  EXPECT_FALSE(Find("RewardedAdsPanel"));
}

TEST_F(OfferPanelTest, AnAdvertisementThatIsGoneByTheClaimGivesAToastAndNoResult) {
  Offer("finished");
  // The advertisement is ready when the panel opens and gone when it is claimed, so the change
  // must come between the two.
  Play("wait ClaimButton \n setting PublisherAdOutcome not-ready \n tap ClaimButton");
  EXPECT_TRUE(TipsPanel::Instance().IsShowing());
  // Longer than an advertisement takes, so a late result would be seen.
  Wait(3);
  EXPECT_THAT(results, IsEmpty());
}

}  // namespace
}  // namespace mindloft
