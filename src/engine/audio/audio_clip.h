#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace mindloft {

class Binder;
class Data;

/// A packaged sound, read when it is first played and kept for the run; a long one, such as the music, is
/// read a piece at a time as it is heard. Copies are cheap. As a field it is the name of an effect, such as
/// `pop`.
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

  /// In seconds; 0 for an empty clip. Known, like the channels, without reading the samples.
  double Length() const;
  /// 1 or 2.
  int Channels() const;
  /// Of all channels together.
  size_t SampleCount() const;
  /// The whole clip, interleaved, at `Engine::AudioRate`; a file is read whole for it.
  std::span<const int16_t> Samples() const;
  /// The samples from `first` on that are at hand, at least one of each channel before the end: a long file
  /// is read a piece at a time as it plays, so that it never lies in memory whole. Empty from the end on. It
  /// lasts until the next call for this clip.
  std::span<const int16_t> SamplesFrom(size_t first) const;
  /// Of a recording: writes `samples` from sample `at` on, going on at its start when they reach its end.
  /// Returns where they ended.
  size_t Write(size_t at, std::span<const int16_t> samples);

 private:
  class File;
  std::shared_ptr<File> m_file;
};

void Read(const Data& data, AudioClip& clip, Binder& binder);

}  // namespace mindloft
