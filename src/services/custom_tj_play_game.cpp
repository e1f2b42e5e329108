/*
 * Collects the figures of one play and sends them as a single event. OnEnable resets the counters
 * and starts the clock, and OnDisable fixes the elapsed time, so Report has the current time only
 * after OnDisable.
 */
#include "services/custom_tj_play_game.h"

#include "services/bridge/ad_manager.h"
#include "services/bridge/managers.h"

namespace mindloft {

REGISTER(CustomTjPlayGame)

void CustomTjPlayGame::OnEnable() {
  // Enabling resets the level too, so the real number has to be set afterwards.
  levelNo = 1;
  hint = skip = doubleGold = 0;
  startSecond = static_cast<float>(Time::UnscaledNow());
  Log::Info(fmt::format("startSecond : {}", startSecond));
  // The button is optional, and its visibility is decided here once for each enabling.
  if (AdsBtnAddCoin) AdsBtnAddCoin->SetActive(Zq::ADManager::Instance()->IsAdReady(DataConfig::buff_zeze));
}

void CustomTjPlayGame::OnDisable() {
  intervalSecond = static_cast<float>(Time::UnscaledNow()) - startSecond;
  Log::Info(fmt::format("intervalSecond : {}", intervalSecond));
}

void CustomTjPlayGame::Report() const {
  // Values are sent as text; the time keeps seven significant digits, so 1234.5678 becomes
  // "1234.568".
  const Zq::Attributes attributes{{"level", std::to_string(levelNo)},
                                  {"time", fmt::format("{:.7g}", intervalSecond)},
                                  {"hint", std::to_string(hint)},
                                  {"skip", std::to_string(skip)},
                                  {"doubleGold", std::to_string(doubleGold)}};
  Zq::TjManager::Instance()->TJCustomEvent("self_inGame", attributes);
}

}  // namespace mindloft
