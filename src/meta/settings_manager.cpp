/*
 * Runs the settings panel and the choices made in it. `OnStart` reads the stored settings into the
 * switches, the language label and the reward badges. From then on a toggle stores the new value
 * first and redraws the switches from the settings, so the pictures hold no state of their own.
 * Badges and label also follow events while the component is enabled. Music can be switched off
 * for a level and given back afterwards, which takes one flag besides the setting.
 */
#include "meta/settings_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/app_constants.h"
#include "app/app_manager.h"
#include "app/language/language_controls.h"
#include "app/profile_manager.h"
#include "app/settings.h"
#include "app/util/utility_extensions.h"
#include "engine/core/random.h"
#include "engine/localization/localization.h"
#include "engine/platform/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/popup_controls.h"
#include "meta/popup_manager.h"
#include "play/game_manager.h"
#include "services/ads_manager.h"
#include "services/audio_manager.h"
#include "services/bridge/managers.h"
#include "services/origin_ads_rect.h"
#include "services/vibration.h"

namespace mindloft {
namespace {

constexpr float RewardDelay = 0.5f;

void Reward(int coins, CoinAnimationStartPoint from) {
  GameManager::Instance().AddUserCoin(coins);
  GameManager::Instance().PlayBrainPointAnim(from);
}

bool IsPlaying() { return GameManager::Instance().State() == GameState::Playing; }

}  // namespace

REGISTER(SettingsManager)

void SettingsManager::OnEnable() {
  // Paired with the four removals in `OnDisable`, so that enabling the component again does not
  // leave a handler subscribed twice.
  Settings::InstagramRewardEvent().Add(this, &SettingsManager::OnInstagramRewardGiven);
  Settings::ShareRewardEvent().Add(this, &SettingsManager::OnShareRewardGiven);
  Settings::FollowRewardEvent().Add(this, &SettingsManager::OnFollowRewardGiven);
  LanguageControls::LanguageSelected().Add(this, &SettingsManager::SetCurrentLanguageText);
}

void SettingsManager::OnDisable() {
  Settings::InstagramRewardEvent().Remove(this);
  Settings::ShareRewardEvent().Remove(this);
  Settings::FollowRewardEvent().Remove(this);
  LanguageControls::LanguageSelected().Remove(this);
}

void SettingsManager::OnStart() {
  const std::string channel = Zq::CoreManager::Instance()->GetChannel();
  // The match is exact, so on any other channel, or one spelt in another letter case, both nodes
  // stay hidden.
  Email->SetActive(channel == "vivo");
  btn_moreGame->Owner().SetActive(channel == "oppo");
  btn_moreGame->onClick.Add(Ref<Object>(this), [] { Zq::PayManager::Instance()->OpenMoreGame(); });
  PrivacyObj->SetActive(true);
  ShowSwitches();
  SetCurrentLanguageText();
  // The handlers are called by hand once, so the badges are right before any event comes.
  OnInstagramRewardGiven(Settings::IsInstagramRewardGiven());
  OnShareRewardGiven(Settings::IsShareRewardGiven());
  OnFollowRewardGiven(Settings::IsFollowRewardGiven());
  // Comes last, so that a failure in here leaves the switches, label and badges already set. If
  // setting the notifications throws, the button below keeps the state it had.
  UtilityExtensions::TryOrPrint(this, [this] {
    AppManager::Instance().SetCustomLocalNotifications();
    if (crossPromoMapButton) crossPromoMapButton->SetActive(Settings::CrossPromoMapButtonEnabled());
  });
}

void SettingsManager::OpenSettingPanel() {
  mapButton->SetActive(IsPlaying());
  settingsPanel->SetActive(true);
  if (const Ref<OriginAdsRect> ads = OriginAdsRect::Instance()) ads->ShowAds();
  // Opened outside a level, the panel leaves the banner alone; `CloseSettingPanel` loads it again
  // under the same condition.
  if (IsPlaying()) AdsManager::Instance().HideBanner();
}

void SettingsManager::CloseSettingPanel() {
  if (const Ref<OriginAdsRect> ads = OriginAdsRect::Instance()) ads->HideAds();
  settingsPanel->SetActive(false);
  if (IsPlaying()) AdsManager::Instance().LoadBanner();
}

void SettingsManager::ShowSwitches() {
  musicButton->SetSprite(Settings::Music() ? musicOn : musicOff);
  soundFXButton->SetSprite(Settings::SoundFX() ? soundOn : soundOff);
  vibrateButton->SetSprite(Settings::Vibrate() ? vibrateOn : vibrateOff);
}

void SettingsManager::ToggleMusic() {
  Settings::SetMusic(!Settings::Music());
  ShowSwitches();
  if (Settings::Music()) {
    AudioManager::Instance().PlayBGMusic(Random::Shared().Range(1, AppConstants::BGMusicCount));
  } else {
    AudioManager::Instance().StopBGMusic();
  }
}

void SettingsManager::ToggleSound() {
  Settings::SetSoundFX(!Settings::SoundFX());
  ShowSwitches();
  AudioManager::Instance().MuteSFX(!Settings::SoundFX());
}

void SettingsManager::ToggleVibrate() {
  Settings::SetVibrate(!Settings::Vibrate());
  Vibration::Vibrate(VibrationTypes::ImpactHeavy);
  ShowSwitches();
}

void SettingsManager::MuteMusicIfPlaying() {
  if (!Settings::Music()) return;
  ToggleMusic();
  // Marks the silence as the level's own. With the music on, this call turns the setting off and
  // the flag on, and `UnmuteMusicForLevel` turns both back. With the music already off it returns
  // above and does not set the flag, so a choice the player made is not undone.
  muteAudioForLevel = true;
}

void SettingsManager::UnmuteMusicForLevel() {
  if (!muteAudioForLevel || Settings::Music()) return;
  muteAudioForLevel = false;
  ToggleMusic();
}

void SettingsManager::Share() {
  After(RewardDelay, [this] { ShareReward(); });
}

void SettingsManager::ShareReward() {
  // Tested when the delay is over, not on the tap: two taps within half a second queue two calls,
  // and the second finds the reward given.
  if (Settings::IsShareRewardGiven()) return;
  Reward(AppConstants::GameDataShareRewardAmount, CoinAnimationStartPoint::SHARE);
  Settings::SetIsShareRewardGiven(true);
}

void SettingsManager::FollowUs() {
  UtilityExtensions::OpenUrl(AppConstants::AppInstagramUrl());
  After(RewardDelay, [this] { FollowReward(); });
}

void SettingsManager::FollowReward() {
  if (Settings::IsFollowRewardGiven()) return;
  Reward(AppConstants::GameDataFollowRewardAmount, CoinAnimationStartPoint::FOLLOW);
  Settings::SetIsFollowRewardGiven(true);
}

void SettingsManager::OnInstagramRewardGiven(bool given) {
  ShowBadge(instagramRewardButton, "Instagram", given);
}

void SettingsManager::OnShareRewardGiven(bool given) { ShowBadge(share50BrainPoint, "Share", given); }

void SettingsManager::OnFollowRewardGiven(bool given) { ShowBadge(followUs50BrainPoint, "Follow", given); }

void SettingsManager::ShowBadge(Ref<Node> badge, const char* reward, bool given) {
  UtilityExtensions::Print(this, fmt::format("{} Reward Given: {}", reward, given ? "True" : "False"));
  // The badge stands for a reward still to be had, so `given` is inverted; a scene may leave the
  // badge out.
  if (badge) badge->SetActive(!given);
}

void SettingsManager::RateUs() { RatePanelControls::OpenStorePage(); }

void SettingsManager::Privacy() { Zq::CoreManager::Instance()->OpenPrivacyPolicy(); }

void SettingsManager::ContactUs() {
  const std::string host = AppConstants::MakerHost();
  if (!host.empty()) UtilityExtensions::OpenUrl("https://" + host + "/tc.html");
}

void SettingsManager::OpenOtherGames() {
  // Started without waiting, so the page opens whatever becomes of the request.
  Run(UtilityExtensions::GetRequest(AppConstants::PlayStoreCrossPromoCompScreenRiddleImpression()));
  UtilityExtensions::OpenUrl(AppConstants::PlayStoreCrossPromoCompScreenRiddle());
}

void SettingsManager::ShowAdConsetPanel() { PopupManager::Instance().ShowAdConsentPanel(); }

void SettingsManager::LoginFacebook() { ProfileManager::Instance().LoginWithFB(); }

void SettingsManager::SetCurrentLanguageText() {
  AppManager& app = AppManager::Instance();
  const std::vector<Language>& languages = app.GetLanguages();
  const auto current = std::ranges::find(languages, Localization::CurrentLanguage(), &Language::Name);
  // A current language that is not in the list is named through an empty `Language`, since `end()`
  // must not be dereferenced.
  if (languageText)
    languageText->SetText(app.DisplayName(current == languages.end() ? Language{} : *current));
}

bool SettingsManager::CheckNotificationPermission() {
  // The counter holds the calls before this one: starting from 0, the calls read 0, 1, 2 and 3, so
  // the fourth gives true, and the next reads 4 and gives false again.
  const int count = Preferences::GetInt(AppConstants::PlayerPrefKeyNotificationPermissionCounter);
  Preferences::SetInt(AppConstants::PlayerPrefKeyNotificationPermissionCounter, count + 1);
  return count == 3;
}

}  // namespace mindloft
