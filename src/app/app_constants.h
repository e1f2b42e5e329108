#pragma once

#include <string>

/// The names and numbers that the whole game shares.
namespace mindloft::AppConstants {

// Preference keys.
inline constexpr char PlayerPrefKeySound[] = "PlayerPrefKeySound";
inline constexpr char PlayerPrefKeyMusic[] = "PlayerPrefKeyMusic";
inline constexpr char PlayerPrefKeyVibrate[] = "PlayerPrefKeyVibrate";
inline constexpr char PlayerPrefKeyAdConsent[] = "PlayerPrefKeyAdConsent";
inline constexpr char PlayerPrefKeyAdConsentAsked[] = "PlayerPrefKeyAdConsentAsked";
inline constexpr char PlayerPrefKeyRateUsClicked[] = "PlayerPrefKeyRateUsClicked";
inline constexpr char PlayerPrefKeyRate[] = "PlayerPrefKeyRate";
inline constexpr char PlayerPrefKeyIsGDPRApplicable[] = "PlayerPrefKeyIsGDPRApplicable";
inline constexpr char PlayerPrefKeyRewardedLevel[] = "PlayerPrefKeyRewardedLevel";
inline constexpr char PlayerPrefKeyIsRewardAvailable[] = "PlayerPrefKeyIsRewardAvailable";
inline constexpr char PlayerPrefKeyLuckyWheelLevel[] = "PlayerPrefKeyLuckyWheelLevel";
inline constexpr char PlayerPrefKeyInfoCard[] = "PlayerPrefKeyInfoCard";
inline constexpr char PlayerPrefKeyHintLevel[] = "PlayerPrefKeyHintLevel";
inline constexpr char PlayerPrefKeyInstagramReward[] = "PlayerPrefKeyInstagramReward";
inline constexpr char PlayerPrefKeyShareReward[] = "PlayerPrefKeyShareReward";
inline constexpr char PlayerPrefKeyFollowReward[] = "PlayerPrefKeyFollowReward";
inline constexpr char PlayerPrefKeyInstagramButtonFirstClicked[] = "PlayerPrefKeyInstagramButtonFirstClicked";
inline constexpr char PlayerPrefKeyIsPopupActive[] = "PlayerPrefKeyIsPopupActive";
inline constexpr char PlayerPrefKeyLastActiveTime[] = "PlayerPrefKeyLastActiveTime";
inline constexpr char PlayerPrefKeyNotificationPermissionCounter[] =
    "PlayerPrefKeyNotificationPermissionCounter";
inline constexpr char PlayerPrefKeyMakeInitialSetUp[] = "PlayerPrefKeyMakeInitialSetUp";
inline constexpr char PlayerPrefKeyLocalLangCopy[] = "PlayerPrefKeyLocalLangCopy";
inline constexpr char PlayerPrefKeyExtraHint[] = "PlayerPrefKeyExtraHint";
inline constexpr char PlayerPrefKeyWeeklyReviewEnabled[] = "PlayerPrefKeyWeeklyReviewEnabled";
inline constexpr char PlayerPrefKeyCrossPromoEnabled[] = "PlayerPrefKeyCrossPromoEnabled";
inline constexpr char PlayerPrefKeyLocalNotificationsEnabled[] = "PlayerPrefKeyLocalNotificationsEnabled";
inline constexpr char PlayerPrefKeyFacebookLoginEnabled[] = "PlayerPrefKeyFacebookLoginEnabled";
inline constexpr char PlayerPrefKeyNoThanksDelay[] = "PlayerPrefKeyNoThanksDelay";
inline constexpr char PlayerPrefKeySetLocalLanguage[] = "PlayerPrefKeySetLocalLanguage";
inline constexpr char PlayerPrefKeyImpressionTrack[] = "PlayerPrefKeyImpressionTrack";
inline constexpr char PlayerPrefKeyCrossPromoMapButtonEnabled[] = "PlayerPrefKeyCrossPromoMapButtonEnabled";
inline constexpr char PlayerPrefKeyLuckyWheelBonus[] = "PlayerPrefKeyLuckyWheelBonus";
inline constexpr char PlayerPrefKeyLastInterstialAdTime[] = "PlayerPrefKeyLastInterstialAdTime";
inline constexpr char PlayerPrefKeyIsFirstLevelPlayed[] = "PlayerPrefKeyIsFirstLevelPlayed";
inline constexpr char PlayerPrefKeyPlayFirstLevelEnabled[] = "PlayerPrefKeyPlayFirstLevelEnabled";
inline constexpr char PlayerPrefKeyNotificationsRegistered[] = "PlayerPrefKeyNotificationsRegistered";
inline constexpr char PlayerPrefKeyIsIntroductoryScreenShowed[] = "PlayerPrefKeyIsIntroductoryScreenShowed";
inline constexpr char PlayerPrefKeyLastRewardedIndex[] = "PlayerPrefKeyLastRewardedIndex";
inline constexpr char PlayerPrefKeyFacebookLogin[] = "PlayerPrefKeyFacebookLogin";
inline constexpr char PlayerPrefKeyCrossPromoPanel[] = "PlayerPrefKeyCrossPromoPanel";
inline constexpr char GameDataSkippedLevels[] = "GameDataSkippedLevels";
inline constexpr char PlayerPrefKeyLocalRiddleCopy[] = "PlayerPrefKeyLocalRiddleCopy1";
inline constexpr char PlayerPrefKeyLocalCrossPromoCopy[] = "PlayerPrefKeyLocalCrossPromoCopy1";
inline constexpr char LAST_REWARD_TIME[] = "LastRewardTime";
inline constexpr char LAST_DAILY_REWARD[] = "LastDailyReward";
inline constexpr char LAST_REWARD[] = "LastReward";
inline constexpr char LAST_CHALLENGE_TIME[] = "LastChallengeTime";

// Tags and a layer.
inline constexpr char TagTarget[] = "Target";
inline constexpr char TagPlayer[] = "Player";
inline constexpr char TagDCLevelContainer[] = "DCLevelContainer";
inline constexpr char TagShield[] = "Shield";
inline constexpr char TagTranslate[] = "Translate";
inline constexpr char SettingsButton[] = "SettingsButton";
inline constexpr char LevelNumberButton[] = "LevelNumberButton";
inline constexpr char Tag94ImageTypeAnswerPanel[] = "94ImageTypeAnswerPanel";
inline constexpr char TagDCCanvas[] = "DCCanvas";
inline constexpr char TagSSCamera[] = "SSCamera";
inline constexpr char TagSSLevelContainer[] = "SSLevelContainer";
inline constexpr char LayerQuestions[] = "Questions";

// Files and folders in the data folder.
inline constexpr char LocalFileUserProfile[] = "UserProfileFile.dat";
inline constexpr char LocalFileQuestionPool[] = "QuestionPoolFile.json";
inline constexpr char LocalFileLanguages[] = "LanguagesFile.dat";
inline constexpr char LocalFileVersion[] = "Version.dat";
inline constexpr char LocalFileWeeklyReview[] = "WeeklyReview.dat";
inline constexpr char LocalFileCrossPromo[] = "CrossPromo.dat";
inline constexpr char LocalFileBundleContent[] = "BundleContentFile.dat";
inline constexpr char FolderLanguages[] = "Languages";
inline constexpr char FolderWeeklyReview[] = "WeeklyReview";
inline constexpr char FolderMedia[] = "Media";
inline constexpr char FolderReviews[] = "WeeklyReview/Reviews";
inline constexpr char FolderCrossPromo[] = "CrossPromo";
inline constexpr char AppDefaultSSPath[] = "Media/Mindloft.png";
inline constexpr char AppDefaultVideo[] = "Media/Mindloft.mp4";

// The economy and the road.
inline constexpr int GameDataStartUpCoin = 50;
inline constexpr int GameDataStartUpHint = 0;
inline constexpr int GameDataStartUpSkip = 0;
inline constexpr int GameDataSkipLevelAmount = 50;
inline constexpr int GameDataShowHintAmount = 50;
inline constexpr int GameDataWatchAdsRewardAmount = 50;
inline constexpr int GameDataWatchAdsWhenSuccess = 75;
inline constexpr int GameDataInstagramRewardAmount = 100;
inline constexpr int GameDataShareRewardAmount = 50;
inline constexpr int GameDataFollowRewardAmount = 50;
inline constexpr int GameDataLastLevel = 300;
inline constexpr char GameDataStartLevel[] = "-1";
inline constexpr int REWARDED_ADS_HINT_SIDE_BUTTONS = 2;
inline constexpr int LUCKYWHEEL_HINT_REWARD = 1;
inline constexpr int LUCKYWHEEL_COIN_REWARD_25 = 25;
inline constexpr int LUCKYWHEEL_COIN_REWARD_50 = 50;
inline constexpr int LUCKYWHEEL_COIN_REWARD_100 = 100;
inline constexpr int LUCKYWHEEL_SKIP_REWARD = 1;

// Packaged sounds, pictures, fonts, animations and templates.
inline constexpr char SfxSuccess[] = "Success";
inline constexpr char SfxLevelUp[] = "level_success_claps";
inline constexpr char SfxFailure[] = "Failure";
inline constexpr char SfxClick[] = "Click";
inline constexpr int BGMusicCount = 1;
inline constexpr char FolderSFX[] = "SoundFX";
inline constexpr char FolderBGMusic[] = "BackgroundMusic";
inline constexpr char FolderLanguagesSprite[] = "Sprites/Languages";
inline constexpr char FolderDodediDizezuz[] = "Sprites/DodediDizezuz";
inline constexpr char FolderVideo[] = "Videos";
inline constexpr char FontThai[] = "Fonts/ianVCD";
inline constexpr char FontDefault[] = "Fonts/appleberry";
inline constexpr char BOX_OPEN[] = "boxopen";
inline constexpr char BOX_LOOP[] = "boxloop";
inline constexpr char AddressablesPercent94Text[] = "Percent94TextPrefab";
inline constexpr char AddressablesPercent94Image[] = "Percent94ImagePrefab";
inline constexpr char AddressablesDodediDizezuzIntro[] = "DodediDizezuzIntroPrefab";
inline constexpr char AddressablesHintPanel[] = "HintPanelPrefab";
inline constexpr char AddressablesWarningPanel[] = "WarningPanelPrefab";
inline constexpr char AddressablesDailyBonusPanelPrefab[] = "DailyBonusPanelPrefab";
inline constexpr char FirstScene[] = "Init";
inline constexpr char MainScene[] = "Mindloft";
inline constexpr char LevelDesignerScene[] = "LevelDesigner";

// Remote-configuration keys. No remote configuration is read: the settings keep their local defaults.
inline constexpr char RemoteDideraJourneyLevels[] = "Didera_Journey_Levels";
inline constexpr char RemoteRuvozivsJourneyLevels[] = "Ruvozivs_Journey_Levels";
inline constexpr char RemoteRewardedAdsEnabled[] = "Rewarded_Ads_Enabled";
inline constexpr char RemoteNoThanksButtonDelay[] = "NoThanks_Button_Delay";
inline constexpr char RemoteAdCappingConfig[] = "Ad_Capping_Config";

// Keys of texts. The first two are followed by a question number.
inline constexpr char GameDataCongratulateQuestion[] = "Congratulate";
inline constexpr char GameDataHintQuestion[] = "Hint";
inline constexpr char NetworkNotAvailableWarning[] = "No internet connection!";
inline constexpr char RewardAdsNotFinished[] = "Stopping video! No reward!";
inline constexpr char Day[] = "Day";
inline constexpr char Claim[] = "Claim";
inline constexpr char Double[] = "Double";
inline constexpr char Open[] = "Open";
inline constexpr char GetOneMoreDailyReward[] = "GetOneMoreDailyReward";
inline constexpr char GetOneMoreLuckyWheelReward[] = "GetOneMoreLuckyWheelReward";
inline constexpr char LookHintFirst[] = "LookHintFirst";
inline constexpr char GetMoreCoinFromSkip[] = "GetMoreCoinFromSkip";
inline constexpr char GetMoreCoinFromHint[] = "GetMoreCoinFromHint";
inline constexpr char SundayNotification[] = "SundayNotification";
inline constexpr char DailyChallangeStartedNotification[] = "DailyChallangeStartedNotification";
inline constexpr char DailyChallangeReminderNotification[] = "DailyChallangeReminderNotification";

inline constexpr char AppDefaultLang[] = "English";
/// Names the text form of a date and time that parses back exactly.
inline constexpr char FMT[] = "O";

// Statistics events and the leaderboard.
inline constexpr char FIREBASE_LEVEL[] = "level";
inline constexpr char FIREBASE_LEVEL_VIEW_[] = "level_view_";
inline constexpr char FIREBASE_HINT[] = "hint";
inline constexpr char FIREBASE_HINT_LEVEL_[] = "hint_level_";
inline constexpr char FIREBASE_SKIP[] = "skip";
inline constexpr char FIREBASE_SKIP_LEVEL_[] = "skip_level_";
inline constexpr char FIREBASE_LIKE[] = "like";
inline constexpr char FIREBASE_DISLIKE[] = "dislike";
inline constexpr char FIREBASE_DAILY_CHALLENGE_SUCCESS[] = "daily_challenge_success";
inline constexpr char FIREBASE_INTERSTIAL_SHOW[] = "interstial_show";
inline constexpr char FIREBASE_REWARDED_CLICK[] = "rewarded_click";
inline constexpr char LEVEL_LEADERBORD_ID_ANDROID[] = "level_leaderboard_android";

/// A value of the installation's settings file, read by calling it: `AppInstagramUrl()`. Empty unless set.
struct Configured {
  const char* key;

  std::string operator()() const;
};

// Outward links.
inline constexpr Configured AppInstagramUrl{"AppInstagramUrl"};
inline constexpr Configured MakerHost{"MakerHost"};
inline constexpr Configured StoreHost{"StoreHost"};
inline constexpr Configured BundleIdentifier{"BundleIdentifier"};
inline constexpr Configured TermsInfoUrl{"TermsInfoUrl"};
inline constexpr Configured PrivacyInfoUrl{"PrivacyInfoUrl"};
inline constexpr Configured PlayStoreMindloft{"PlayStoreMindloft"};
inline constexpr Configured PlayStoreMindloftImpression{"PlayStoreMindloftImpression"};
inline constexpr Configured PlayStoreMindloftRiddle{"PlayStoreMindloftRiddle"};
inline constexpr Configured PlayStoreMindloftRiddleImpression{"PlayStoreMindloftRiddleImpression"};
inline constexpr Configured PlayStoreCrossPromoInfoCardRiddle{"PlayStoreCrossPromoInfoCardRiddle"};
inline constexpr Configured PlayStoreCrossPromoInfoCardRiddleImpression{
    "PlayStoreCrossPromoInfoCardRiddleImpression"};
inline constexpr Configured PlayStoreCrossPromoCompScreenMindloft{"PlayStoreCrossPromoCompScreenMindloft"};
inline constexpr Configured PlayStoreCrossPromoCompScreenMindloftImpression{
    "PlayStoreCrossPromoCompScreenMindloftImpression"};
inline constexpr Configured PlayStoreCrossPromoCompScreenRiddle{"PlayStoreCrossPromoCompScreenRiddle"};
inline constexpr Configured PlayStoreCrossPromoCompScreenRiddleImpression{
    "PlayStoreCrossPromoCompScreenRiddleImpression"};
inline constexpr Configured AppStoreMindloft{"AppStoreMindloft"};
inline constexpr Configured AppStoreMindloftImpression{"AppStoreMindloftImpression"};
inline constexpr Configured AppStoreMindloftRiddle{"AppStoreMindloftRiddle"};
inline constexpr Configured AppStoreMindloftRiddleImpression{"AppStoreMindloftRiddleImpression"};
inline constexpr Configured AppStoreCrossPromoInfoCardRiddle{"AppStoreCrossPromoInfoCardRiddle"};
inline constexpr Configured AppStoreCrossPromoInfoCardRiddleImpression{
    "AppStoreCrossPromoInfoCardRiddleImpression"};
inline constexpr Configured AppStoreCrossPromoCompScreenMindloft{"AppStoreCrossPromoCompScreenMindloft"};
inline constexpr Configured AppStoreCrossPromoCompScreenMindloftImpression{
    "AppStoreCrossPromoCompScreenMindloftImpression"};
inline constexpr Configured AppStoreCrossPromoCompScreenRiddle{"AppStoreCrossPromoCompScreenRiddle"};
inline constexpr Configured AppStoreCrossPromoCompScreenRiddleImpression{
    "AppStoreCrossPromoCompScreenRiddleImpression"};

// Event tokens of the attribution service.
inline constexpr Configured ADJUST_TOKEN_ANDROID_RATE_1{"ADJUST_TOKEN_ANDROID_RATE_1"};
inline constexpr Configured ADJUST_TOKEN_ANDROID_RATE_2{"ADJUST_TOKEN_ANDROID_RATE_2"};
inline constexpr Configured ADJUST_TOKEN_ANDROID_RATE_3{"ADJUST_TOKEN_ANDROID_RATE_3"};
inline constexpr Configured ADJUST_TOKEN_ANDROID_RATE_4{"ADJUST_TOKEN_ANDROID_RATE_4"};
inline constexpr Configured ADJUST_TOKEN_ANDROID_RATE_5{"ADJUST_TOKEN_ANDROID_RATE_5"};
inline constexpr Configured ADJUST_TOKEN_ANDROID_WEEKLY_RIDDLE_REVIEW{
    "ADJUST_TOKEN_ANDROID_WEEKLY_RIDDLE_REVIEW"};
inline constexpr Configured ADJUST_TOKEN_ANDROID_WEEKLY_RIDDLE_FACEBOOK{
    "ADJUST_TOKEN_ANDROID_WEEKLY_RIDDLE_FACEBOOK"};
inline constexpr Configured ADJUST_TOKEN_ANDROID_WEEKLY_RIDDLE_INSTAGRAM{
    "ADJUST_TOKEN_ANDROID_WEEKLY_RIDDLE_INSTAGRAM"};
inline constexpr Configured ADJUST_TOKEN_IOS_LEVEL{"ADJUST_TOKEN_IOS_LEVEL"};
inline constexpr Configured ADJUST_TOKEN_IOS_HINT{"ADJUST_TOKEN_IOS_HINT"};
inline constexpr Configured ADJUST_TOKEN_IOS_SKIP{"ADJUST_TOKEN_IOS_SKIP"};
inline constexpr Configured ADJUST_TOKEN_IOS_REWARDED_2XHINT{"ADJUST_TOKEN_IOS_REWARDED_2XHINT"};

}  // namespace mindloft::AppConstants
