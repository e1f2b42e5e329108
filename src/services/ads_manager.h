#pragma once

#include <functional>

#include "app/mono_singleton.h"

namespace mindloft {

class AudioSource;

/// Holds the game still and silent under a mediated advertisement.
class GameStateWhileAd : public Component {
  COMPONENT(GameStateWhileAd, Component)

 public:
  void PauseGame();
  void ResumeGame();

 private:
  std::vector<Ref<AudioSource>> audioSources;
  std::vector<float> lastVolumes;
};

/// The facade of the mediation service that `Zq::ADManager` has replaced. No service stands behind it: only
/// `HideBanner` has an effect, and the show operations never call back.
class AdsManager : public MonoSingleton<AdsManager> {
  COMPONENT(AdsManager, Component)

 public:
  void Initialize() {}
  void UpdateConfig() {}
  void LoadBanner() {}
  void LoadInterstitial() {}
  void LoadRewardedVideo() {}
  void LoadOfferWall() {}
  void ShowOfferWall() {}
  void SpendVirtualCurrency() {}

  void HideBanner();
  void ShowInterstitial(const std::function<void(bool shown)>& callback);
  void ShowRewardedVideo(const std::function<void(bool rewarded, bool shown)>& callback);
  void StartTestSuite();
  void isGDPRApplicable(bool applicable);
  bool IsBannerReady() const { return false; }

  void OnCreate() override;

  Ref<GameStateWhileAd> gameState;
};

}  // namespace mindloft
