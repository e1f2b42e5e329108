/*
 * Drives the map's windows and the chain of delayed steps after a level. GetLevel and ReturnToMap
 * enter through LeadOn, which puts a due info card before the walk; both branches meet in WalkOn,
 * which starts the marker and sets the timer for the wheel or the next level's window. Schedule
 * keeps the pending step in a single handle, so a new step replaces the old one, and SetMapLevel
 * and OnDisable cancel it. SetMapLevel also records the level that PlayLevel later starts, so it
 * has to run first.
 */
#include "meta/map/map_level_controls.h"

#include <algorithm>

#include "app/app_constants.h"
#include "app/app_manager.h"
#include "app/profile_manager.h"
#include "app/settings.h"
#include "app/util/utility_extensions.h"
#include "engine/core/random.h"
#include "engine/localization/localization.h"
#include "engine/platform/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/window.h"
#include "meta/map/map_road_controls.h"
#include "meta/map/my_guid_manager.h"
#include "meta/popup_manager.h"
#include "play/game_manager.h"
#include "play/journey_intro.h"
#include "services/bridge/ad_manager.h"
#include "services/bridge/managers.h"
#include "services/custom_tj_play_game.h"
#include "services/origin_ads_rect.h"

namespace mindloft {
namespace {

/// Half a second longer than the marker's walk.
constexpr float NextLevelDelay = 1.5f;

const UserProfile& User() { return ProfileManager::Instance().User(); }

// The opened level is part of the key, so each card has its own flag: the card due at opened level
// 6 is remembered apart from the one due at 11.
std::string InfoCardShownKey() {
  return AppConstants::PlayerPrefKeyInfoCard + std::to_string(User().OpenedLevel);
}

// The smaller of the two limits, so that a level up to this one always has an entry in
// Questions().
int LastLevel() {
  return std::min<int>(AppConstants::GameDataLastLevel, GameManager::Instance().Questions().size());
}

void ShowPromotionTile(bool shown) {
  if (const Ref<OriginAdsRect> ads = OriginAdsRect::Instance()) ads->EnablePushItem(shown);
}

void ShowNativeAd(bool shown) {
  if (const Ref<OriginAdsRect> ads = OriginAdsRect::Instance()) shown ? ads->ShowAds() : ads->HideAds();
}

void Write(Label& label, const std::string& text) {
  label.SetText(text);
  AppManager::Instance().CheckAndFixRTL(label, text);
}

}  // namespace

REGISTER(MapLevelControls)
REGISTER(NotificationPermissionControls)

// Registers now: once a level hides the map, it could no longer be found.
void MapLevelControls::OnCreate() { Instance(); }

void MapLevelControls::OnEnable() {
  ProfileManager::FacebookLoginChanged().Add(this, &MapLevelControls::OnFacebookLoginChanged);
  Localization::LanguageChanged().Add(this, &MapLevelControls::CheckLanguage);
  ShowPromotionTile(true);
  shopButton->SetActive(Zq::ADManager::Instance()->IsAdReady(DataConfig::gift_zeze));
}

void MapLevelControls::OnStart() {
  CheckLanguage();
  if (Settings::IsGDPRApplicable() && Preferences::GetInt(AppConstants::PlayerPrefKeyAdConsentAsked) == 0) {
    PopupManager::Instance().ShowAdConsentPanel();
  }
  // Pays once, at the first start of the map after the button was used; the stored flag keeps
  // later starts from paying again.
  if (Settings::IsInstagramButtonFirstClicked() && !Settings::IsInstagramRewardGiven()) {
    GameManager::Instance().AddUserCoin(AppConstants::GameDataInstagramRewardAmount);
    Settings::SetIsInstagramRewardGiven(true);
  }
  weeklyReviewButton->SetActive(Settings::WeeklyReviewEnabled());
  facebookButton->SetActive(Settings::FacebookLoginEnabled());
  shopButton->SetActive(true);
  weeklyReviewButton->SetPosition(shopButton->Position());
}

void MapLevelControls::OnDisable() {
  m_nextStep.Cancel();
  ProfileManager::FacebookLoginChanged().Remove(this);
  Localization::LanguageChanged().Remove(this);
  ShowPromotionTile(false);
}

void MapLevelControls::CheckLanguage() {
  // The flag goes in as the state before the change and is replaced by the result, so the next
  // language change starts from the font now in use.
  IsThaiFontEnabled = UtilityExtensions::OrganiseTextViewByLang(IsThaiFontEnabled, Owner());
}

void MapLevelControls::OnFacebookLoginChanged() { facebookButton->SetActive(false); }

int MapLevelControls::EpisodeAt(int levelNo) {
  // Levels count from 1 and the list from 0, so level 1 reads entry 0. Checking the range first
  // keeps the index inside the list.
  if (levelNo < 1 || levelNo > LastLevel()) return 0;
  const int episode = GameManager::Instance().Questions()[levelNo - 1].No - JourneyBase;
  return episode >= 1 && episode <= JourneyEpisodes ? episode : 0;
}

void MapLevelControls::SetMapLevel(int levelNo) {
  // A tap can come while the wheel or the next window is still waiting; without this, that step
  // would fire over the window opened here.
  m_nextStep.Cancel();
  if (levelNo > LastLevel()) {
    finalWindow->Open();
    return;
  }
  SetActiveLevel(levelNo);
  levelWindow->Open();
  characterLevelImage->SetSprite(GetCharacterSprite(levelNo));
  levelText->SetText(Localization::TranslateNumbered("LevelNumbered", levelNo));
  const int episode = EpisodeAt(levelNo);
  // At an ordinary level the episode is 0 and the label is hidden, so the text set next is not
  // seen.
  episodeText->Owner().SetActive(episode != 0);
  episodeText->SetText(Localization::TranslateNumbered("JourneyEpisode", episode));
  tempLevelNo = levelNo;
  ShowNativeAd(true);
  ShowPromotionTile(false);
}

void MapLevelControls::SetActiveLevel(int levelNo) {
  ActiveLevel = GameManager::Instance().SetActiveLevel(levelNo);
}

// Starts the level last passed to SetMapLevel. A journey episode goes through its intro, any other
// level loads directly.
void MapLevelControls::PlayLevel() {
  CharacterAnimation(true, false);
  if (EpisodeAt(tempLevelNo) != 0) {
    GameManager::Instance().DodediDizezuzIntro();
  } else {
    GameManager::Instance().GetLevel();
  }
  levelWindow->Close();
  ShowNativeAd(false);
  Zq::TjManager::Instance()->TJCustomEvent(
      "self_start", Zq::Attributes{{"start", "1"}, {"level", std::to_string(tempLevelNo)}});
  CustomTjPlayGame::Instance().levelNo = tempLevelNo;
  if (tempLevelNo == 7) MyGuidManager::Instance().Display(MyGuidManager::HintGuide);
  if (tempLevelNo == 1) MyGuidManager::Instance().Display(MyGuidManager::StrokeGuide);
}

void MapLevelControls::CloseLevelWindow() {
  levelWindow->Close();
  ShowNativeAd(false);
  ShowPromotionTile(true);
}

void MapLevelControls::ShowPlaqueAds() {
  Zq::ADManager& ads = *Zq::ADManager::Instance();
  if (ads.IsAdBeOpenInLevel(DataConfig::restart_game, ActiveLevel.LN)) {
    // Nothing waits for the outcome of the ad, so the callback ignores it.
    ads.OpenAd(DataConfig::restart_game, [](bool) {});
  }
}

void MapLevelControls::GetLevel() { LeadOn(0.3f); }

void MapLevelControls::ReturnToMap() {
  LeadOn(0.8f);
  ShowPromotionTile(true);
}

void MapLevelControls::ReturnToMapFromLuckyWheel() {
  // Skips the card and the walk and goes straight to the window. The level is read when the second
  // is over, not when the wheel closes.
  Schedule(1, [this] { SetMapLevel(User().LevelIndex); });
}

void MapLevelControls::LeadOn(float infoCardDelay) {
  // With a card due, the walk waits until the player dismisses the card, because
  // OnInfoCardContinue is what calls WalkOn then.
  if (CheckInfoCard()) {
    Schedule(infoCardDelay, [this] { OpenInfoCardPanel(); });
  } else {
    WalkOn();
  }
}

void MapLevelControls::WalkOn() {
  CharacterAnimation(false, true);
  CheckLuckyWheel();
}

void MapLevelControls::Schedule(float seconds, std::function<void()> step) {
  m_nextStep.Cancel();
  m_nextStep = After(seconds, [this, step = std::move(step)] {
    // The handle is emptied before the step runs, because the step may use it again. SetMapLevel
    // would otherwise cancel the routine it is running in, and clearing it afterwards would lose a
    // step newly scheduled from OpenInfoCardPanel.
    m_nextStep = {};
    step();
  });
}

void MapLevelControls::CharacterAnimation(bool levelStartMove, bool playFirstTime) {
  // An error in the walk is printed and goes no further, so the callers still start the level or
  // open the next window.
  UtilityExtensions::TryOrPrint(
      this, [=] { MapRoadControls::Instance().MoveCharacterToNextPosition(levelStartMove, playFirstTime); });
}

void MapLevelControls::CheckLuckyWheel() {
  // The wheel needs both to be due and to have an ad ready; if either is missing, the return leads
  // to the level window after the same delay.
  if (GameManager::Instance().CheckLuckyWheel() &&
      Zq::ADManager::Instance()->IsAdReady(DataConfig::add_energy_zeze)) {
    Schedule(NextLevelDelay, [] { GameManager::Instance().OpenLuckyWheel(); });
  } else {
    Schedule(NextLevelDelay, [this] { SetMapLevel(User().LevelIndex); });
  }
}

Sprite MapLevelControls::GetCharacterSprite(int number) const {
  // With five levels each, levels 1 to 5 give index 0 and level 6 gives 1; a number below 1 counts
  // as the first. Past the last character the pick is random, so two calls for the same level can
  // differ.
  const int index = std::max(number - 1, 0) / LevelsPerCharacter;
  return characters.at(index < CharacterCount() ? index : Random::Shared().Range(0, CharacterCount()));
}

bool MapLevelControls::IsCharacterReached(int infoCardIndex) const {
  // Card 0 needs opened level 5, card 1 needs 10. An index outside the list gives false, which
  // keeps OpenQuickInfoCard from reaching FillCard with it.
  return infoCardIndex >= 0 && infoCardIndex < CharacterCount() &&
         User().OpenedLevel >= (infoCardIndex + 1) * LevelsPerCharacter;
}

bool MapLevelControls::CheckInfoCard() const {
  const int opened = User().OpenedLevel;
  // True at opened levels 6, 11, 16 and so on, until that card has been shown; the first test
  // leaves out level 1. The number of characters is not checked here, since OpenInfoCardPanel
  // copes with a missing card.
  return opened > LevelsPerCharacter && opened % LevelsPerCharacter == 1 &&
         Preferences::GetInt(InfoCardShownKey()) == 0;
}

void MapLevelControls::FillCard(int index, Image& picture, Label& name, Label& text) const {
  // Throws when either list is too short for the index.
  const Phrase& card = infoCardKeys.at(index);
  picture.SetSprite(characters.at(index));
  Write(name, Localization::Translate(card.Key() + "Name"));
  Write(text, card.Text());
}

void MapLevelControls::OpenInfoCardPanel() {
  const bool opened = UtilityExtensions::TryOrPrint(this, [this] {
    // Opened level 11 gives 11 / 5 - 1 = 1, the second character, whose levels 6 to 10 now lie
    // behind the player.
    FillCard(User().OpenedLevel / LevelsPerCharacter - 1, *characterInfoImage, *infoName, *infoText);
    infoWindow->Open();
    ShowPromotionTile(false);
    ShowNativeAd(true);
    // Written last, so a card that failed to open does not count as shown.
    Preferences::SetInt(InfoCardShownKey(), 1);
  });
  // Past the last character FillCard throws. Going on as if the card had been dismissed keeps the
  // return from stopping here.
  if (!opened) OnInfoCardContinue();
}

void MapLevelControls::OnInfoCardContinue() {
  ShowPromotionTile(true);
  ShowNativeAd(false);
  infoWindow->Close();
  WalkOn();
}

void MapLevelControls::OpenQuickInfoCard(int infoCardIndex) {
  // Shadowed characters can be tapped too, so the refusal happens here.
  if (!IsCharacterReached(infoCardIndex)) return;
  FillCard(infoCardIndex, *characterQuickInfoImage, *quickInfoName, *quickInfoText);
  quickInfoWindow->Open();
}

void MapLevelControls::OnQuickInfoCardContinue() { quickInfoWindow->Close(); }

}  // namespace mindloft
