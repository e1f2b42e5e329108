#pragma once

#include "app/mono_singleton.h"
#include "engine/audio/audio_clip.h"

namespace mindloft {

class AudioSource;

/// Plays the music and the shared sound effects, as far as the player's settings allow them.
class AudioManager : public MonoSingleton<AudioManager> {
  COMPONENT(AudioManager, Component)

 public:
  /// Sets up the sources and starts the music, once.
  void Initialize();

  void PlayBGMusic(int index);
  void StopBGMusic();
  /// A looping effect replaces the one before; others sound over each other.
  void PlaySFX(const std::string& sfx, bool loop = false);
  void PlaySFX(const AudioClip& clip, bool loop = false);
  void StopSFX();
  void MuteSFX(bool mute);

  /// The master volume, from 0 to 1.
  float Volume() const { return m_Volume; }
  void SetVolume(float volume);

  void OnCreate() override { Initialize(); }

 private:
  /// Plays the `sound` steps of all transitions.
  void SoundTransition(AudioClip clip, float volume);

  /// What the game asks of the audio output, for the log.
  static constexpr int bufferSize = 1024, bufferCount = 1;

  Ref<AudioSource> bgmPlayer, sfxPlayer;
  bool isInitialized = false;
  float m_Volume = 1;
};

}  // namespace mindloft
