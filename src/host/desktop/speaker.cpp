#include "host/desktop/speaker.h"

#include <SDL.h>

#include "engine/engine.h"
#include "engine/platform/shared_library.h"

namespace mindloft {
namespace {

constexpr int Channels = 2;
/// Enough to bridge a slow frame, and too little to be heard as a delay: 70 ms.
constexpr size_t QueuedSamples = Engine::AudioRate * 70 / 1000 * Channels;

void Unheard(const char*, int, const char*, int, const char*, ...) {}

/// ALSA tells the terminal of every device that it looks for in vain, which on a computer without sound is
/// all of them; the game then simply runs silent.
void QuietenAlsa() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  try {
    reinterpret_cast<int (*)(Handler)>(FindInLibrary("libasound.so.2", "snd_lib_error_set_handler"))(Unheard);
  } catch (const std::runtime_error&) {
    // Without ALSA there is nothing to quieten.
  }
}

}  // namespace

Speaker::Speaker() {
  QuietenAlsa();
  const SDL_AudioSpec format{
      .freq = Engine::AudioRate, .format = AUDIO_F32SYS, .channels = Channels, .samples = 512};
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) m_device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  if (m_device) SDL_PauseAudioDevice(m_device, 0);
}

Speaker::~Speaker() {
  if (m_device) SDL_CloseAudioDevice(m_device);
}

void Speaker::Feed(Engine& engine) {
  if (!m_device) return;
  const size_t queued = SDL_GetQueuedAudioSize(m_device) / sizeof(float);
  if (queued >= QueuedSamples) return;
  m_samples.resize((QueuedSamples - queued) / Channels * Channels);
  engine.MixAudio(m_samples);
  SDL_QueueAudio(m_device, m_samples.data(), static_cast<Uint32>(m_samples.size() * sizeof(float)));
}

}  // namespace mindloft
