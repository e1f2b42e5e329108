/*
 * Counts a level's steps, passes its results to the game manager, and keeps its sounds and texts
 * in line with the settings. Events bring changes while the level is enabled; `OnCreate` and
 * `OnStart` apply the values already in force.
 */
#include "play/base_cell_manager.h"

#include "app/settings.h"
#include "app/util/utility_extensions.h"
#include "engine/audio/audio_source.h"
#include "engine/localization/localization.h"
#include "play/game_manager.h"
#include "services/asset_manager.h"
#include "services/audio_manager.h"

namespace mindloft {

REGISTER(BaseCellManager)

void BaseCellManager::OnCreate() { CheckLanguage(); }

void BaseCellManager::OnEnable() {
  Localization::LanguageChanged().Add(this, &BaseCellManager::CheckLanguage);
  Settings::SoundFxEvent().Add(this, &BaseCellManager::SoundFxActions);
}

void BaseCellManager::OnStart() { SoundFxActions(Settings::SoundFX()); }

void BaseCellManager::OnDisable() {
  Localization::LanguageChanged().Remove(this);
  Settings::SoundFxEvent().Remove(this);
}

void BaseCellManager::NextStep() {
  if (stepSize < questionStepSize) ++stepSize;
  // With 3 steps, the third call goes from 2 to 3 and reports; a fourth stays at 3 and reports
  // again.
  if (stepSize == questionStepSize) ReportSuccess();
}

void BaseCellManager::Failure() {
  stepSize = 0;
  ReportFailure();
}

void BaseCellManager::ReportSuccess() { GameManager::Instance().Success(*this); }

void BaseCellManager::ReportFailure() { GameManager::Instance().Failure(*this); }

void BaseCellManager::PlaySoundFX(const std::string& soundFx, bool loop) {
  AsyncOperationHandle<AudioClip> handle;
  if (Duskvane::AssetManagement::AssetManager::TryGetOrLoadObjectAsync({soundFx}, handle)) {
    AudioManager::Instance().PlaySFX(handle.Result(), loop);
  } else {
    // Tries again once the load completes, so a first request may sound late. The qualified call
    // skips overrides, so a derived level's own additions do not run a second time.
    handle.Completed().Add(this, [this, soundFx, loop] { BaseCellManager::PlaySoundFX(soundFx, loop); });
  }
}

void BaseCellManager::SoundFxActions(bool enabled) {
  // Hidden nodes count too: many a level makes a sound by showing one.
  for (const Ref<AudioSource>& source : Owner().GetAllInChildren<AudioSource>(Search::All)) {
    // A photo copy stays mute even when sound is switched on.
    source->SetMute(!enabled || isPhotoCopy);
  }
}

void BaseCellManager::CheckLanguage() {
  IsThaiFontEnabled = UtilityExtensions::OrganiseTextViewByLang(IsThaiFontEnabled, Owner());
}

}  // namespace mindloft
