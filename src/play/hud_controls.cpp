/*
 * Runs the small helpers of the level screen, which follow GameManager's static events, a timer or
 * the frame update and read the player's profile. For the hint offer, the event raised when a
 * level starts leads to SetUp, which waits before Decide settles whether ShowButton slides the
 * button in; C_CountDown takes it back. Stop returns that button to its closed state from any of
 * these steps, and solving the level raises the event that calls it.
 */
#include "play/hud_controls.h"

#include "app/profile_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/platform/clock.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "play/game_manager.h"
#include "play/level_marks.h"
#include "services/bridge/ad_manager.h"

namespace mindloft {
namespace {

constexpr float SlideSeconds = 0.5f;

const UserProfile& User() { return ProfileManager::Instance().User(); }

}  // namespace

REGISTER(HintRewardSideButtonControls)

void HintRewardSideButtonControls::OnCreate() {
  closePosX = rewardButton->AnchoredPosition().x;
  // Open lies one button width to the left: closed at 200 with a width of 180 opens at 20.
  openPosX = closePosX - rewardButton->Size().x;
}

void HintRewardSideButtonControls::OnEnable() {
  GameManager::HintRewardButtonEvent().Add(this, &HintRewardSideButtonControls::SetUp);
  GameManager::HintRewardButtonStopEvent().Add(this, &HintRewardSideButtonControls::Stop);
}

void HintRewardSideButtonControls::OnDisable() {
  GameManager::HintRewardButtonEvent().Remove(this);
  GameManager::HintRewardButtonStopEvent().Remove(this);
  // Stop uses both references, and either may be gone when the screen is being torn down.
  if (rewardButton && bg) Stop();
}

void HintRewardSideButtonControls::SetUp() {
  // Clears an earlier wait, so that a repeated event leaves one timer running.
  Stop();
  seqTimer = Run(Delayed(RealSeconds(10), [this] { Decide(); }));
}

void HintRewardSideButtonControls::Decide() {
  Random::Shared().Seed(Clock::DeviceNow().TimeOfDay().count() % 1000);
  // Rolls from 0 to 25 go on, roughly one chance in four.
  if (Random::Shared().Range(0, 100) > 25) return;
  // Ten seconds have passed since SetUp, so the player may have left the level.
  if (GameManager::Instance().State() != GameState::Playing) return;
  if (Zq::ADManager::Instance()->IsAdReady(DataConfig::level_up_zeze)) ShowButton();
}

// An offer at level 5 blocks one at level 6; level 7 is then free again, as 6 has no mark.
void HintRewardSideButtonControls::ShowButton() {
  if (LevelMark::HintsOffered(User().LevelIndex - 1).IsSet()) return;
  LevelMark::HintsOffered(User().LevelIndex).Set();
  Animate(this).MoveX(rewardButton, openPosX, SlideSeconds);
  seqImage.Cancel();
  seqImage = Run(C_CountDown());
}

// The ring drops to 0.9 after one second and to 0 after ten. It is refilled a second later, when
// the half-second slide has taken it out of view.
Routine HintRewardSideButtonControls::C_CountDown() {
  for (int secondsLeft = 9; secondsLeft >= 0; --secondsLeft) {
    co_await RealSeconds(1);
    bg->SetFillAmount(secondsLeft / 10.f);
  }
  HideButton(SlideSeconds);
  co_await RealSeconds(1);
  bg->SetFillAmount(1);
}

void HintRewardSideButtonControls::HideButton(float seconds) {
  Animate(this).MoveX(rewardButton, closePosX, seconds);
}

void HintRewardSideButtonControls::Stop() {
  seqTimer.Cancel();
  seqImage.Cancel();
  // A slide still running would move the button away again from the position set next.
  KillTweens(rewardButton);
  rewardButton->SetAnchoredPosition({closePosX, rewardButton->AnchoredPosition().y});
  bg->SetFillAmount(1);
}

REGISTER(HintAnimControls)

void HintAnimControls::OnEnable() {
  m_delay = After(5, [this] { hintButtonAnim->SetEnabled(true); });
}

void HintAnimControls::OnDisable() {
  m_delay.Cancel();
  // Switched off again so that the next showing also starts with five quiet seconds.
  if (hintButtonAnim) hintButtonAnim->SetEnabled(false);
}

REGISTER(RewardButtonControls)

void RewardButtonControls::OnEnable() {
  GameManager::RewardButtonEvent().Add(this, &RewardButtonControls::ChangeRewardButtonStatus);
}

void RewardButtonControls::OnDisable() { GameManager::RewardButtonEvent().Remove(this); }

void RewardButtonControls::ChangeRewardButtonStatus() {
  rewardAmount->SetActive(!LevelMark::Rewarded(User().OpenedLevel).IsSet());
}

REGISTER(CoinLabel)

void CoinLabel::OnLateUpdate() { Get<Label>()->SetText(std::to_string(User().Coin)); }

}  // namespace mindloft
