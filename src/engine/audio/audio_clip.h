#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace mindloft {

class Binder;
class Data;

/// A packaged sound, read when it is first played and kept for the run. Copies are cheap. As a field it is
/// the name of an effect, such as `pop`.
class AudioClip {
 public:
  AudioClip() = default;
  /// The sound at a path such as "BackgroundMusic/1"; empty when there is none.
  static AudioClip Load(const std::string& path);
  static AudioClip Effect(const std::string& name) { return Load("SoundFX/" + name); }
  /// Silence of that many seconds in one channel, to be written over, as a microphone does.
  static AudioClip Recording(double seconds);

  explicit operator bool() const { return m_file != nullptr; }
  bool operator==(const AudioClip&) const = default;

  /// In seconds; 0 for an empty clip.
  double Length() const;
  /// 1 or 2.
  int Channels() const;
  /// Interleaved, at `Engine::AudioRate`.
  std::span<const int16_t> Samples() const;
  /// Of a recording: writes `samples` from sample `at` on, going on at its start when they reach its end.
  /// Returns where they ended.
  size_t Write(size_t at, std::span<const int16_t> samples);

 private:
  class File;
  std::shared_ptr<File> m_file;
};

void Read(const Data& data, AudioClip& clip, Binder& binder);

}  // namespace mindloft
