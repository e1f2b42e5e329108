#pragma once

#include <vector>

#include "engine/core/event.h"

/// The player's switches and the feature flags. Every read goes to the preference store.
namespace mindloft::Settings {

// On until they are set.
bool SoundFX();
void SetSoundFX(bool value);
bool Music();
void SetMusic(bool value);
bool Vibrate();
void SetVibrate(bool value);
bool IsRewardAvailable();
void SetIsRewardAvailable(bool value);
bool PlayFirstLevelEnabled();
void SetPlayFirstLevelEnabled(bool value);

// Off until they are set.
bool AdConsent();
void SetAdConsent(bool value);
bool WeeklyReviewEnabled();
void SetWeeklyReviewEnabled(bool value);
bool FacebookLoginEnabled();
void SetFacebookLoginEnabled(bool value);
bool IsInstagramRewardGiven();
void SetIsInstagramRewardGiven(bool value);
bool IsShareRewardGiven();
void SetIsShareRewardGiven(bool value);
bool IsFollowRewardGiven();
void SetIsFollowRewardGiven(bool value);
bool IsInstagramButtonFirstClicked();
void SetIsInstagramButtonFirstClicked(bool value);
bool IsPopupActive();
void SetIsPopupActive(bool value);
bool CrossPromoMapButtonEnabled();
void SetCrossPromoMapButtonEnabled(bool value);
bool LocalNotificationsEnabled();
void SetLocalNotificationsEnabled(bool value);
bool IsFirstLevelPlayed();
void SetIsFirstLevelPlayed(bool value);

// Stored, but always read as off.
bool IsGDPRApplicable();
void SetIsGDPRApplicable(bool value);
bool CrossPromoEnabled();
void SetCrossPromoEnabled(bool value);

/// Seconds before a panel offers its decline button.
float ButtonDelay();
void SetButtonDelay(float seconds);

/// Throws when the stored list is malformed.
std::vector<int> SkippedLevels();
/// Appends to `SkippedLevels`.
void SetSkippedLevel(int level);

// Each is raised by every write of its switch, also when the value stays the same.
Event<bool>& SoundFxEvent();
Event<bool>& InstagramRewardEvent();
Event<bool>& ShareRewardEvent();
Event<bool>& FollowRewardEvent();
Event<bool>& PopupActiveEvent();

}  // namespace mindloft::Settings
