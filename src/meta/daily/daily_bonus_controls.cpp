/*
 * Pops in the ladder of daily tiles, pays today's tile when claimed, and closes to the map.
 * `rewardDay` is fixed when the panel is created and decides both what the tiles show and what is
 * paid. The reveal routine and the claim share `m_revealed`, so either can carry on where the
 * other stopped.
 */
#include "meta/daily/daily_bonus_controls.h"

#include "app/app_constants.h"
#include "app/util/transform_extensions.h"
#include "engine/animation/animation.h"
#include "engine/animation/particle_system.h"
#include "engine/platform/preferences.h"
#include "engine/ui/button.h"
#include "meta/daily/streaks.h"
#include "meta/prizes.h"
#include "play/game_manager.h"
#include "services/addressable_extensions.h"
#include "services/bridge/managers.h"

namespace mindloft {
namespace {

using TransformExtensions::FindObjectWithTag;

// The empty entry at index 4 belongs to the free spin, which `SaveDailyBonus` stores as a
// preference.
constexpr Prize Bonuses[Streak::Length] = {{.coins = 75},  {.hints = 1}, {.skips = 1}, {.hints = 2}, {},
                                           {.coins = 100}, {75, 2, 2}};
/// The tile that pays a free spin of the wheel instead.
constexpr int FreeSpinTile = 4;

}  // namespace

REGISTER(DailyBonusControls)

Routine DailyBonusControls::InitializeBonus() {
  // `availableReward` counts from 1 and this index from 0: 3 gives tile 2, while 0 is raised to
  // the first tile.
  rewardDay = std::max(DailyRewards::Instance().availableReward - 1, 0);
  while (m_revealed < std::ssize(dailyBonuses)) {
    co_await Seconds(0.3f);
    RevealTile(1, Ease::OutElastic);
  }
}

void DailyBonusControls::RevealTile(float seconds, Ease ease) {
  const int day = m_revealed++;
  const Ref<Node> tile = dailyBonuses[day];
  const Ref<Node> reached = FindObjectWithTag(*tile, AppConstants::TagTarget);
  // With `rewardDay` 2, tiles 0 and 1 show as reached and claimed, tile 2 is reached and can be
  // pressed, and later tiles show neither mark.
  reached->SetActive(day <= rewardDay);
  reached->Get<Button>()->SetInteractable(day == rewardDay);
  FindObjectWithTag(*tile, AppConstants::TagPlayer)->SetActive(day < rewardDay);
  Animate(*this).Scale(tile, 1, seconds, ease);
}

void DailyBonusControls::OnButtonClaim() {
  if (m_closing) return;
  // A quick claim finds the ladder still popping in: set the rest of it out at once, behind the flight.
  m_reveal.Cancel();
  while (m_revealed < std::ssize(dailyBonuses)) RevealTile(0.3f, Ease::OutBack);
  for (const Ref<ParticleSystem>& effect : vfx) effect->Play();
  // The panel may have lain open long enough for the ladder to break; what it shows is what it pays.
  DailyRewards& rewards = DailyRewards::Instance();
  rewards.availableReward = rewardDay + 1;
  rewards.ClaimPrize();
  SaveDailyBonus();

  const Ref<Node> tile = dailyBonuses.at(rewardDay);
  tile->SetSiblingIndex(tile->Parent()->ChildCount());
  Animate(*this).MoveOnto(tile, tile->Parent(), 1, Ease::OutQuad).Scale(tile, 1.5f, 1, Ease::InCubic);
  Zq::TjManager::Instance()->TJCustomEvent("universal_sign_click",
                                           Zq::Attributes{{"sign", std::to_string(rewardDay)}});
  claimButton->SetInteractable(false);
  FindObjectWithTag(*tile, AppConstants::TagTarget)->Get<Button>()->SetInteractable(false);
  onClaimed();
  Close(3);
}

void DailyBonusControls::SaveDailyBonus() const {
  if (rewardDay == FreeSpinTile) Preferences::SetInt(AppConstants::PlayerPrefKeyLuckyWheelBonus, 1);
  Bonuses[rewardDay].Grant();
}

void DailyBonusControls::Close(float delay) {
  // Only the first call counts, so an exit during the three seconds after a claim neither shortens
  // the delay nor closes twice.
  if (std::exchange(m_closing, true)) return;
  AddressableExtensions::DisableAndReleaseWithDelay(Owner(), delay, 1,
                                                    [] { GameManager::Instance().SetState(GameState::Map); });
}

}  // namespace mindloft
