#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace mindloft {

/// Plays its clip, and any number of one-shots over it, in real time. It sounds only while it is enabled on
/// an active node. An empty clip plays silence.
class AudioSource : public Component {
  COMPONENT(AudioSource, Component)
  FIELDS(m_clip, m_volume, m_mute, m_loop, m_playOnEnable)
  HANDLERS(Play, PlayOneShot, Stop, SetClip, SetVolume, SetMute)

 public:
  const AudioClip& Clip() const { return m_clip; }
  /// Takes effect at the next `Play`.
  void SetClip(AudioClip clip) { m_clip = std::move(clip); }
  /// From 0 to 1. Volume and muting apply to one-shots too.
  float Volume() const { return m_volume; }
  void SetVolume(float volume) { m_volume = volume; }
  bool Mute() const { return m_mute; }
  void SetMute(bool mute) { m_mute = mute; }
  bool Loop() const { return m_loop; }
  void SetLoop(bool loop) { m_loop = loop; }

  /// Plays the clip from its start, in place of an earlier `Play`.
  void Play();
  void PlayOneShot(AudioClip clip) { PlayOneShotAt(clip, 1); }
  /// With a factor on the source's volume.
  void PlayOneShotAt(const AudioClip& clip, float volume);
  /// Jumps to that second of the clip, if it is playing.
  void Seek(float seconds);
  /// Ends the clip and the one-shots.
  void Stop();
  /// True while the clip or a one-shot lasts, heard or not.
  bool IsPlaying() const;

  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  AudioClip m_clip;
  float m_volume = 1;
  bool m_mute = false, m_loop = false, m_playOnEnable = false;
};

}  // namespace mindloft
