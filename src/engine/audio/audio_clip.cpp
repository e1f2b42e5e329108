#include "engine/audio/audio_clip.h"

#include <SDL2/SDL_audio.h>

#include <unordered_map>

#include "engine/content/binder.h"
#include "engine/content/template.h"
#include "engine/core/per_run.h"
#include "engine/engine.h"

namespace mindloft {

class AudioClip::File {
 public:
  explicit File(std::filesystem::path path) : m_path(std::move(path)) {}
  /// A recording, which is silent until it is written.
  explicit File(size_t length) : m_recorded(length), m_loaded(true) { samples = m_recorded; }

  /// Reads the file on the first call. One that cannot be played is a fault, and silent.
  const File& Loaded() {
    if (std::exchange(m_loaded, true)) return *this;
    SDL_AudioSpec format{};
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (SDL_LoadWAV(m_path.c_str(), &format, &bytes, &size)) m_bytes.reset(bytes);
    if (m_bytes && format.format == AUDIO_S16SYS && format.freq == Engine::AudioRate &&
        format.channels <= 2) {
      samples = {reinterpret_cast<const int16_t*>(bytes), size / sizeof(int16_t)};
      channels = format.channels;
    } else {
      Log::Fault(m_path.string() + " is not 16-bit sound at the engine's rate");
    }
    return *this;
  }

  std::span<const int16_t> samples;
  int channels = 1;
  std::vector<int16_t> m_recorded;

 private:
  std::filesystem::path m_path;
  bool m_loaded = false;
  std::unique_ptr<Uint8, void (*)(Uint8*)> m_bytes{nullptr, SDL_FreeWAV};
};

AudioClip AudioClip::Load(const std::string& path) {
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
  if (!m_file || m_file->m_recorded.empty()) throw std::logic_error("only a recording can be written");
  std::vector<int16_t>& recorded = m_file->m_recorded;
  for (const int16_t sample : samples) {
    recorded[at % recorded.size()] = sample;
    ++at;
  }
  return at % recorded.size();
}

double AudioClip::Length() const {
  return static_cast<double>(Samples().size()) / Channels() / Engine::AudioRate;
}

int AudioClip::Channels() const { return m_file ? m_file->Loaded().channels : 1; }

std::span<const int16_t> AudioClip::Samples() const {
  return m_file ? m_file->Loaded().samples : std::span<const int16_t>();
}

void Read(const Data& data, AudioClip& clip, Binder&) {
  clip = data.IsNull() ? AudioClip() : AudioClip::Effect(data.Text());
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
