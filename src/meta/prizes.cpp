/*
 * Pays prizes, draws numbers by the clock and waits for the answer to a second offer.
 */
#include "meta/prizes.h"

#include <optional>

#include "engine/core/random.h"
#include "engine/platform/clock.h"
#include "meta/popup_manager.h"
#include "play/game_manager.h"

namespace mindloft {

void Prize::Grant() const {
  GameManager& game = GameManager::Instance();
  if (coins) game.AddUserCoin(coins);
  if (hints) game.AddUserHint(hints);
  if (skips) game.AddUserSkip(skips);
}

int DrawByClock(int total) {
  // The remainder allows at most 1000 seeds, 0 to 999, and equal seeds draw the same number for
  // the same total.
  Random::Shared().Seed(Clock::DeviceNow().TimeOfDay().count() % 1000);
  return Random::Shared().Range(0, total);
}

Routine OfferSecondPrize(std::string offer, std::string buttonTextKey, std::string placement, bool& watched) {
  // Shared with the callback, so an answer that comes after the routine has ended still has a
  // place to go. `watched` is a plain reference and must outlive the routine.
  const auto answer = std::make_shared<std::optional<bool>>();
  PopupManager::Instance().ShowRewardedAdsPanel(
      offer, [answer](bool finished) { *answer = finished; }, buttonTextKey, placement);
  // While anyone holds the callback, an answer may still come.
  while (!answer->has_value() && answer.use_count() > 1 &&
         GameManager::Instance().State() == GameState::Map) {
    co_await NextFrame();
  }
  watched = answer->value_or(false);
}

}  // namespace mindloft
