// Sources, and the mixer behind them.

#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/frame_steps.h"

namespace mindloft {
namespace {

/// A change of loudness is spread over this many samples, so that it does not click.
constexpr float RampSamples = 256;
/// Seconds that an ended voice is kept for a listener, who is a little behind the game.
constexpr double Linger = 0.25;

/// One sounding of a clip. The game sees only `time`, so a run is the same with and without a listener.
struct Voice {
  Ref<AudioSource> source;
  AudioClip clip;
  bool isOneShot = false;
  float volume = 1;
  double time = 0;
  bool hasEnded = false, isCut = false;
  double timeSinceEnd = 0;

  /// The listener's place in the clip's samples, and the loudness there.
  size_t cursor = 0;
  std::optional<float> gain;

  bool Loops() const { return !isOneShot && source && source->Loop(); }
  float WantedGain() const { return isCut || !source || source->Mute() ? 0 : source->Volume() * volume; }

  void Advance(float seconds) {
    (hasEnded ? timeSinceEnd : time) += seconds;
    if (time < clip.Length()) return;
    if (Loops()) {
      time = std::fmod(time, clip.Length());
    } else {
      hasEnded = true;
    }
  }

  void AddTo(std::span<float> stereo) {
    const size_t channels = clip.Channels(), count = clip.SampleCount();
    const bool loops = Loops();
    const float wanted = WantedGain();
    float level = gain.value_or(wanted);
    // The samples at hand, which begin at `first`.
    std::span<const int16_t> piece;
    size_t first = 0;
    for (size_t out = 0; out + 1 < stereo.size(); out += 2, cursor += channels) {
      if (cursor + channels > count) {
        if (!loops) break;
        cursor = 0;
      }
      if (cursor < first || cursor + channels > first + piece.size()) {
        piece = clip.SamplesFrom(cursor);
        first = cursor;
        if (piece.size() < channels) break;
      }
      const int16_t* frame = &piece[cursor - first];
      level += std::clamp(wanted - level, -1 / RampSamples, 1 / RampSamples);
      stereo[out] += level * frame[0] / 32768;
      stereo[out + 1] += level * frame[channels - 1] / 32768;
    }
    gain = level;
  }
};

std::vector<Voice>& Voices() { return PerRun<std::vector<Voice>>(); }

void StartVoice(AudioSource& source, const AudioClip& clip, bool isOneShot, float volume = 1) {
  if (!source.IsRunning() || clip.Length() == 0) return;
  Voice& voice = Voices().emplace_back(source, clip, isOneShot, volume);
  // A loop begins where its end left off, not in silence, so it is faded in.
  if (voice.Loops()) voice.gain = 0;
}

void CutVoices(const AudioSource& source, bool oneShotsToo) {
  for (Voice& voice : Voices()) {
    if (voice.source.Get() == &source && (oneShotsToo || !voice.isOneShot))
      voice.hasEnded = voice.isCut = true;
  }
}

/// Leaves ordinary levels alone and bends louder ones smoothly towards full scale.
float Limited(float sample) {
  constexpr float knee = 0.8f;
  const float excess = std::abs(sample) - knee;
  return excess <= 0 ? sample : std::copysign(knee + (1 - knee) * std::tanh(excess / (1 - knee)), sample);
}

}  // namespace

REGISTER(AudioSource)

void AudioSource::Play() {
  CutVoices(*this, false);
  StartVoice(*this, m_clip, false);
}

void AudioSource::PlayOneShotAt(const AudioClip& clip, float volume) {
  StartVoice(*this, clip, true, volume);
}

void AudioSource::Seek(float seconds) {
  for (Voice& voice : Voices()) {
    if (voice.source.Get() != this || voice.isOneShot || voice.hasEnded) continue;
    voice.time = std::clamp<double>(seconds, 0, voice.clip.Length());
    voice.cursor = static_cast<size_t>(voice.time * Engine::AudioRate) * voice.clip.Channels();
  }
}

void AudioSource::Stop() { CutVoices(*this, true); }

bool AudioSource::IsPlaying() const {
  return std::ranges::any_of(
      Voices(), [&](const Voice& voice) { return voice.source.Get() == this && !voice.hasEnded; });
}

void AudioSource::OnEnable() {
  if (m_playOnEnable) Play();
}

void FrameSteps::AdvanceAudio(float seconds) {
  for (Voice& voice : Voices()) voice.Advance(seconds);
  std::erase_if(Voices(), [](const Voice& voice) { return voice.timeSinceEnd > Linger; });
}

void FrameSteps::MixAudio(std::span<float> samples) {
  std::ranges::fill(samples, 0.f);
  for (Voice& voice : Voices()) voice.AddTo(samples);
  for (float& sample : samples) sample = Limited(sample);
}

}  // namespace mindloft
