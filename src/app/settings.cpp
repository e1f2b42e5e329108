/*
 * Turns each switch into an integer preference, so that reads go through `Load` and writes through
 * `Store`. Nothing is cached here: a getter asks the store again at each call. Five of the
 * switches also have an event, which `Store` raises once the new value is written. The skipped
 * levels share a single preference as text joined by commas, which `SetSkippedLevel` extends and
 * `SkippedLevels` parses.
 */
#include "app/settings.h"

#include "app/app_constants.h"
#include "app/util/string_extensions.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/platform/preferences.h"

namespace mindloft::Settings {
namespace {

using namespace AppConstants;

// One set for each run, reached through `PerRun`. The accessors at the end hand out references
// into it, so the setters here and the listeners elsewhere meet at the same event.
struct Events {
  Event<bool> soundFx, instagramReward, shareReward, followReward, popupActive;
};

// `fallback` becomes 1 or 0 and is the answer while the key has no value. Any stored number but 0
// reads as true.
bool Load(std::string_view key, bool fallback) { return Preferences::GetInt(key, fallback) != 0; }

// The value is written before the event is raised, so a listener that calls the getter already
// sees the new value. A switch without an event leaves `written` at its default, an event that
// nobody has joined.
void Store(std::string_view key, bool value, const Event<bool>& written = {}) {
  Preferences::SetInt(key, value);
  written(value);
}

}  // namespace

bool SoundFX() { return Load(PlayerPrefKeySound, true); }
void SetSoundFX(bool value) { Store(PlayerPrefKeySound, value, SoundFxEvent()); }

bool Music() { return Load(PlayerPrefKeyMusic, true); }
// No event is passed here, so code that plays music has to ask `Music` again to learn of a change.
void SetMusic(bool value) { Store(PlayerPrefKeyMusic, value); }

bool Vibrate() { return Load(PlayerPrefKeyVibrate, true); }
void SetVibrate(bool value) { Store(PlayerPrefKeyVibrate, value); }

bool IsRewardAvailable() { return Load(PlayerPrefKeyIsRewardAvailable, true); }
void SetIsRewardAvailable(bool value) { Store(PlayerPrefKeyIsRewardAvailable, value); }

bool PlayFirstLevelEnabled() { return Load(PlayerPrefKeyPlayFirstLevelEnabled, true); }
void SetPlayFirstLevelEnabled(bool value) { Store(PlayerPrefKeyPlayFirstLevelEnabled, value); }

bool AdConsent() { return Load(PlayerPrefKeyAdConsent, false); }
void SetAdConsent(bool value) { Store(PlayerPrefKeyAdConsent, value); }

bool WeeklyReviewEnabled() { return Load(PlayerPrefKeyWeeklyReviewEnabled, false); }
void SetWeeklyReviewEnabled(bool value) { Store(PlayerPrefKeyWeeklyReviewEnabled, value); }

bool FacebookLoginEnabled() { return Load(PlayerPrefKeyFacebookLoginEnabled, false); }
void SetFacebookLoginEnabled(bool value) { Store(PlayerPrefKeyFacebookLoginEnabled, value); }

bool IsInstagramRewardGiven() { return Load(PlayerPrefKeyInstagramReward, false); }
void SetIsInstagramRewardGiven(bool value) {
  Store(PlayerPrefKeyInstagramReward, value, InstagramRewardEvent());
}

bool IsShareRewardGiven() { return Load(PlayerPrefKeyShareReward, false); }
void SetIsShareRewardGiven(bool value) { Store(PlayerPrefKeyShareReward, value, ShareRewardEvent()); }

bool IsFollowRewardGiven() { return Load(PlayerPrefKeyFollowReward, false); }
void SetIsFollowRewardGiven(bool value) { Store(PlayerPrefKeyFollowReward, value, FollowRewardEvent()); }

bool IsInstagramButtonFirstClicked() { return Load(PlayerPrefKeyInstagramButtonFirstClicked, false); }
void SetIsInstagramButtonFirstClicked(bool value) { Store(PlayerPrefKeyInstagramButtonFirstClicked, value); }

bool IsPopupActive() { return Load(PlayerPrefKeyIsPopupActive, false); }
void SetIsPopupActive(bool value) { Store(PlayerPrefKeyIsPopupActive, value, PopupActiveEvent()); }

bool CrossPromoMapButtonEnabled() { return Load(PlayerPrefKeyCrossPromoMapButtonEnabled, false); }
void SetCrossPromoMapButtonEnabled(bool value) { Store(PlayerPrefKeyCrossPromoMapButtonEnabled, value); }

bool LocalNotificationsEnabled() { return Load(PlayerPrefKeyLocalNotificationsEnabled, false); }
void SetLocalNotificationsEnabled(bool value) { Store(PlayerPrefKeyLocalNotificationsEnabled, value); }

bool IsFirstLevelPlayed() { return Load(PlayerPrefKeyIsFirstLevelPlayed, false); }
void SetIsFirstLevelPlayed(bool value) { Store(PlayerPrefKeyIsFirstLevelPlayed, value); }

bool IsGDPRApplicable() { return false; }
void SetIsGDPRApplicable(bool value) { Store(PlayerPrefKeyIsGDPRApplicable, value); }

bool CrossPromoEnabled() { return false; }
void SetCrossPromoEnabled(bool value) { Store(PlayerPrefKeyCrossPromoEnabled, value); }

// Three seconds apply until a delay is stored. The number is kept as a float, unlike the switches.
float ButtonDelay() { return Preferences::GetFloat(PlayerPrefKeyNoThanksDelay, 3); }
void SetButtonDelay(float seconds) { Preferences::SetFloat(PlayerPrefKeyNoThanksDelay, seconds); }

std::vector<int> SkippedLevels() {
  const std::string stored = Preferences::GetString(GameDataSkippedLevels);
  // Needed because `Split` gives one empty piece for an empty text, and `ParseInt` would throw on
  // it.
  if (stored.empty()) return {};
  Log::Info("skippedLevelPref: " + stored);
  std::vector<int> levels;
  // The order of the writes and any duplicates are kept: "3,7,3" gives 3, 7, 3.
  for (const std::string_view part : StringExtensions::Split(stored, ',')) {
    levels.push_back(StringExtensions::ParseInt(part));
  }
  return levels;
}

// Adds to the text without parsing it: level 3 on an empty list stores "3", and level 7 then makes
// it "3,7". The comma is left out for the first entry because a leading one would make an empty
// piece, on which `SkippedLevels` throws.
void SetSkippedLevel(int level) {
  const std::string stored = Preferences::GetString(GameDataSkippedLevels);
  Preferences::SetString(GameDataSkippedLevels, stored + (stored.empty() ? "" : ",") + std::to_string(level));
}

Event<bool>& SoundFxEvent() { return PerRun<Events>().soundFx; }
Event<bool>& InstagramRewardEvent() { return PerRun<Events>().instagramReward; }
Event<bool>& ShareRewardEvent() { return PerRun<Events>().shareReward; }
Event<bool>& FollowRewardEvent() { return PerRun<Events>().followReward; }
Event<bool>& PopupActiveEvent() { return PerRun<Events>().popupActive; }

}  // namespace mindloft::Settings
