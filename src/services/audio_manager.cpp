/*
 * Owns two audio sources, one for music and one for effects, and starts a music track when first
 * initialized. The settings are read each time something is to be played, while stopping and
 * muting ignore them.
 */
#include "services/audio_manager.h"

#include "app/app_constants.h"
#include "app/settings.h"
#include "engine/animation/steps.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/engine.h"

namespace mindloft {

REGISTER(AudioManager)

void AudioManager::Initialize() {
  // The flag is set within the test, so a repeated call cannot add two more sources or register
  // the sound listener again.
  if (std::exchange(isInitialized, true)) return;
  bgmPlayer = Owner().Add<AudioSource>();
  sfxPlayer = Owner().Add<AudioSource>();
  SoundStepReached().Add(this, &AudioManager::SoundTransition);
  Log::Info(fmt::format("Stereo bufferSize:{} bufferCount:{} sampleRate:{}", bufferSize, bufferCount,
                        Engine::AudioRate));
  PlayBGMusic(Random::Shared().Range(1, AppConstants::BGMusicCount));
}

void AudioManager::PlayBGMusic(int index) {
  if (!Settings::Music()) return;
  // Music starts below the master volume: at a master volume of 0.5 it plays at 0.35.
  bgmPlayer->SetVolume(0.7f * m_Volume);
  bgmPlayer->SetClip(AudioClip::Load(fmt::format("{}/{}", AppConstants::FolderBGMusic, index)));
  bgmPlayer->SetLoop(true);
  bgmPlayer->Play();
}

void AudioManager::StopBGMusic() { bgmPlayer->Stop(); }

void AudioManager::PlaySFX(const std::string& sfx, bool loop) {
  PlaySFX(AudioClip::Load(fmt::format("{}/{}", AppConstants::FolderSFX, sfx)), loop);
}

void AudioManager::PlaySFX(const AudioClip& clip, bool loop) {
  if (!Settings::SoundFX()) return;
  // Returns before the source's clip and loop flag are touched, so those of an earlier looping
  // effect stay set.
  if (!loop) return sfxPlayer->PlayOneShot(clip);
  sfxPlayer->SetLoop(true);
  sfxPlayer->SetClip(clip);
  sfxPlayer->Play();
}

void AudioManager::SoundTransition(AudioClip clip, float volume) {
  if (Settings::SoundFX()) sfxPlayer->PlayOneShotAt(clip, volume);
}

void AudioManager::StopSFX() { sfxPlayer->Stop(); }

void AudioManager::MuteSFX(bool mute) { sfxPlayer->SetVolume(mute ? 0 : m_Volume); }

void AudioManager::SetVolume(float volume) {
  m_Volume = volume;
  // Before initialization there is no source to adjust; the stored value is used once music
  // starts.
  if (isInitialized) bgmPlayer->SetVolume(volume);
}

}  // namespace mindloft
