/*
 * Shows a prize box that opens on the first press and pays on the second. The prize is drawn once
 * at the start, and both the picture and the payment use that draw. After the first payment a
 * second box is offered; the object is reset if a video was watched for it, and destroyed
 * otherwise.
 */
#include "meta/daily/daily_reward_controls.h"

#include "app/app_constants.h"
#include "engine/animation/animator.h"
#include "engine/localization/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/daily/streaks.h"
#include "meta/prizes.h"
#include "play/game_manager.h"
#include "services/bridge/data_config.h"

namespace mindloft {

using Localization::Translate;

REGISTER(DailyRewardControls)

void DailyRewardControls::OnStart() {
  const int day = std::max(DailyChallenge::Instance().StartedDay(), 1);
  dayText->SetText(Translate(AppConstants::Day) + " " + std::to_string(day));
  m_drawn = DrawWeighted(rewardList);
  rewardImage->SetSprite(m_drawn.rewardImage);
  rewardText->SetText("x" + std::to_string(m_drawn.rewardCount));
  buttonText->SetText(Translate(AppConstants::Open));
}

void DailyRewardControls::OnButtonClaim() {
  // The panel is inactive while the second box is on offer, so a press then does nothing.
  if (!dailyRewardPanel->IsActive()) return;
  if (!std::exchange(isOpen, true)) {
    dailyRewardAnimator->SetTrigger(AppConstants::BOX_OPEN);
    m_caption = After(0.5f, [this] { buttonText->SetText(Translate(AppConstants::Claim)); });
    return;
  }
  // A claim within half a second would otherwise let the late caption overwrite "Open" on a second
  // box.
  m_caption.Cancel();
  DailyChallenge::Instance().ClaimPrize();
  SaveDailyReward();
  dailyRewardPanel->SetActive(false);
  GameManager::Instance().SetState(GameState::Map);
  // The flag is already set when the second box is claimed, so no third is offered.
  if (isRewardedWatched) return Owner().Destroy();
  Run(OfferSecondBox());
}

void DailyRewardControls::SaveDailyReward() const {
  const int count = m_drawn.rewardCount;
  if (m_drawn.rewardIndex == RewardIndex::Hintx1) return Prize{.hints = count}.Grant();
  if (m_drawn.rewardIndex == RewardIndex::Skipx1) return Prize{.skips = count}.Grant();
  Prize{.coins = count}.Grant();
}

Routine DailyRewardControls::OfferSecondBox() {
  co_await OfferSecondPrize(AppConstants::GetOneMoreDailyReward, "", DataConfig::home_zeze,
                            isRewardedWatched);
  if (isRewardedWatched) {
    ResetPanelForSecondReward();
  } else {
    Owner().Destroy();
  }
}

// Nothing is drawn anew, so the second box holds the same prize.
void DailyRewardControls::ResetPanelForSecondReward() {
  GameManager::Instance().SetState(GameState::DailyReward);
  dailyRewardPanel->SetActive(true);
  buttonText->SetText(Translate(AppConstants::Open));
  isOpen = false;
}

}  // namespace mindloft
