/*
 * Serves 16-bit samples from WAV files or from recordings held in memory. Copies of a clip share
 * one `File`, and with it the buffer that the returned spans point into. `Load` merely checks that
 * the file exists; its header is read at the first question about length, channels or samples, and
 * its samples when they are first asked for. Positions and counts are in single samples, so a
 * stereo frame takes two.
 */
#include "engine/audio/audio_clip.h"

#include <bit>
#include <cstring>
#include <fstream>
#include <optional>
#include <unordered_map>

#include "engine/content/binder.h"
#include "engine/content/template.h"
#include "engine/core/per_run.h"
#include "engine/engine.h"

namespace mindloft {
namespace {

static_assert(std::endian::native == std::endian::little, "a sound file's samples are read as they lie");

/// Samples read from a file at once: three quarters of a second of stereo. A shorter sound is read whole.
constexpr size_t PieceSamples = 1 << 16;

// Goes from the last byte to the first: 44 AC 00 00 in hexadecimal gives 0xAC44, or 44100. Without
// the cast, a byte above 0x7F could be negative and overwrite the higher bits.
uint32_t Little(const char* bytes, int count) {
  uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
  return value;
}

/// Where a sound file's samples lie.
struct Layout {
  int channels;
  std::streamoff firstByte;
  size_t samples;
};

/// The layout of 16-bit PCM at the engine's rate in one or two channels; none for anything else. Samples
/// that a truncated file lacks are not counted.
std::optional<Layout> ReadLayout(std::ifstream& file, uintmax_t fileSize) {
  char riff[12];
  if (!file.read(riff, sizeof riff) || std::memcmp(riff, "RIFF", 4) != 0 ||
      std::memcmp(riff + 8, "WAVE", 4) != 0)
    return std::nullopt;
  std::optional<int> channels;
  for (char chunk[8]; file.read(chunk, sizeof chunk);) {
    const uint32_t size = Little(chunk + 4, 4);
    if (std::memcmp(chunk, "data", 4) == 0) {
      // The channel count is needed to cut the samples into frames, so the format chunk has to
      // come before the data.
      if (!channels) return std::nullopt;
      const std::streamoff first = file.tellg();
      const uintmax_t bytes = std::min<uintmax_t>(size, fileSize - static_cast<uintmax_t>(first));
      // Rounds down to whole frames: 1003 bytes of stereo are 501 samples, of which 500 count.
      return Layout{*channels, first, static_cast<size_t>(bytes / sizeof(int16_t) / *channels * *channels)};
    }
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      char format[16];
      if (size < sizeof format || !file.read(format, sizeof format)) return std::nullopt;
      const uint32_t pcm = Little(format, 2), count = Little(format + 2, 2), rate = Little(format + 4, 4),
                     bits = Little(format + 14, 2);
      if (pcm != 1 || bits != 16 || rate != Engine::AudioRate || count < 1 || count > 2) return std::nullopt;
      channels = static_cast<int>(count);
      // Skips what is left of the chunk, plus the padding byte that follows an odd size. A chunk
      // of 18 bytes has 2 left after the 16 read above.
      file.seekg(size - sizeof format + size % 2, std::ios::cur);
    } else {
      file.seekg(size + size % 2, std::ios::cur);
    }
  }
  return std::nullopt;
}

}  // namespace

// The state that copies of a clip share. An empty path marks a recording, whose buffer holds its
// full length from the start; for a file the buffer is a window that moves.
class AudioClip::File {
 public:
  explicit File(std::filesystem::path path) : m_path(std::move(path)) {}
  /// A recording, which is silent until it is written.
  explicit File(size_t length) : m_piece(length), m_opened(true) { count = length; }

  /// Reads where the samples lie on the first call. A file that cannot be played is a fault, and silent.
  File& Opened() {
    // Marked as opened before the attempt, so a bad file is reported once and then stays at 0
    // samples.
    if (std::exchange(m_opened, true)) return *this;
    std::error_code noSize;
    const uintmax_t size = std::filesystem::file_size(m_path, noSize);
    std::ifstream file(m_path, std::ios::binary);
    const std::optional<Layout> layout = noSize ? std::nullopt : ReadLayout(file, size);
    if (!layout) {
      Log::Fault(m_path.string() + " is not 16-bit sound at the engine's rate");
      return *this;
    }
    channels = layout->channels;
    count = layout->samples;
    m_firstByte = layout->firstByte;
    return *this;
  }

  std::span<const int16_t> From(size_t first) {
    Opened();
    if (first >= count) return {};
    // A whole frame must be at hand, not just its first sample. Of 200000 samples, a request for
    // 65536 reads 65536 to 131071, and 131072 is the next to cause a read. A short sound is read
    // from 0 whatever was asked, so it needs no second read.
    if (first < m_pieceStart || first + channels > m_pieceStart + m_piece.size()) {
      Read(count <= PieceSamples ? 0 : first, PieceSamples);
    }
    return std::span<const int16_t>(m_piece).subspan(first - m_pieceStart);
  }

  bool IsRecording() const { return m_path.empty(); }

  std::span<const int16_t> Whole() {
    Opened();
    if (m_pieceStart != 0 || m_piece.size() < count) Read(0, count);
    return m_piece;
  }

  int channels = 1;
  size_t count = 0;
  /// A recording's samples, or those of the file from `m_pieceStart` on.
  std::vector<int16_t> m_piece;

 private:
  /// Samples that a file has lost since it was opened are silent.
  void Read(size_t first, size_t most) {
    m_pieceStart = first;
    // Zeros go in first, so whatever the read below fails to deliver stays silent. Callers keep
    // `first` from passing `count`, or the subtraction would wrap around.
    m_piece.assign(std::min(most, count - first), 0);
    std::ifstream file(m_path, std::ios::binary);
    file.seekg(m_firstByte + static_cast<std::streamoff>(first * sizeof(int16_t)));
    file.read(reinterpret_cast<char*>(m_piece.data()),
              static_cast<std::streamsize>(m_piece.size() * sizeof(int16_t)));
    if (!file && !std::exchange(m_lost, true)) Log::Fault(m_path.string() + " can no longer be read whole");
  }

  std::filesystem::path m_path;
  bool m_opened = false, m_lost = false;
  std::streamoff m_firstByte = 0;
  size_t m_pieceStart = 0;
};

AudioClip AudioClip::Load(const std::string& path) {
  // A path without a file is remembered too, as an empty clip, and is not looked up again during
  // the run.
  auto [entry, isNew] = PerRun<std::unordered_map<std::string, AudioClip>>().try_emplace(path);
  if (isNew) {
    const std::filesystem::path file = Content::Path("audio/" + path + ".wav");
    if (std::filesystem::exists(file)) entry->second.m_file = std::make_shared<File>(file);
  }
  return entry->second;
}

AudioClip AudioClip::Recording(double seconds) {
  AudioClip clip;
  clip.m_file = std::make_shared<File>(static_cast<size_t>(std::max(seconds, 0.) * Engine::AudioRate));
  return clip;
}

size_t AudioClip::Write(size_t at, std::span<const int16_t> samples) {
  // A recording of no length is refused as well, which keeps the remainder below from dividing by
  // zero.
  if (!m_file || !m_file->IsRecording() || m_file->m_piece.empty())
    throw std::logic_error("only a recording can be written");
  std::vector<int16_t>& recorded = m_file->m_piece;
  for (const int16_t sample : samples) {
    // In a recording of 10 samples, writing 4 from 8 on fills 8, 9, 0 and 1, and returns 2.
    recorded[at % recorded.size()] = sample;
    ++at;
  }
  return at % recorded.size();
}

double AudioClip::Length() const {
  return static_cast<double>(SampleCount()) / Channels() / Engine::AudioRate;
}

int AudioClip::Channels() const { return m_file ? m_file->Opened().channels : 1; }

size_t AudioClip::SampleCount() const { return m_file ? m_file->Opened().count : 0; }

std::span<const int16_t> AudioClip::Samples() const {
  return m_file ? m_file->Whole() : std::span<const int16_t>();
}

std::span<const int16_t> AudioClip::SamplesFrom(size_t first) const {
  return m_file ? m_file->From(first) : std::span<const int16_t>();
}

void Read(const Data& data, AudioClip& clip, Binder&) {
  clip = data.IsNull() ? AudioClip() : AudioClip::Effect(data.Text());
  // An empty clip for a given name means that there is no such file. The names are gathered just
  // for that message, and sorted because a directory is listed in no fixed order.
  if (clip || data.IsNull()) return;
  std::vector<std::string> names;
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(Content::Path("audio/SoundFX"), ignored)) {
    names.push_back(entry.path().stem().string());
  }
  std::ranges::sort(names);
  data.FailUnknown("sound", data.Text(), {names.begin(), names.end()});
}

}  // namespace mindloft
