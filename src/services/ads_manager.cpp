/*
 * Freezes game time and silences the audio sources, then restores both, and offers advertisement
 * calls that mostly just write to the log.
 */
#include "services/ads_manager.h"

#include "app/settings.h"
#include "engine/audio/audio_source.h"
#include "services/bridge/ad_manager.h"

namespace mindloft {

REGISTER(GameStateWhileAd)

void GameStateWhileAd::PauseGame() {
  Time::SetScale(0);
  audioSources = Scene::FindAllOfType<AudioSource>();
  lastVolumes.clear();
  // The two lists run in parallel: entry i of the volumes belongs to source i, and resuming relies
  // on that.
  for (const Ref<AudioSource>& source : audioSources) {
    lastVolumes.push_back(source->Volume());
    source->SetVolume(0);
  }
}

void GameStateWhileAd::ResumeGame() {
  Time::SetScale(1);
  for (size_t i = 0; i < audioSources.size(); ++i) {
    // A source may have been destroyed during the pause; skipping it by index keeps the others
    // matched to their own volumes.
    if (audioSources[i]) audioSources[i]->SetVolume(lastVolumes[i]);
  }
  audioSources.clear();
  lastVolumes.clear();
}

REGISTER(AdsManager)

void AdsManager::OnCreate() { gameState = Owner().Add<GameStateWhileAd>(); }

void AdsManager::HideBanner() { Zq::ADManager::Instance()->CloseAd(DataConfig::banner); }

void AdsManager::ShowInterstitial(const std::function<void(bool)>&) {
  Log::Info("<AMRSDK> Show Interstitial");
}

void AdsManager::ShowRewardedVideo(const std::function<void(bool, bool)>&) {
  Log::Info("<AMRSDK> Show RewardedVideo");
}

void AdsManager::StartTestSuite() { Log::Info("<AMRSDK> Start Test Suite"); }

void AdsManager::isGDPRApplicable(bool applicable) {
  Log::Info(fmt::format("<AMRSDK> isGDPRApplicable : {}", applicable));
  Settings::SetIsGDPRApplicable(applicable);
}

}  // namespace mindloft
