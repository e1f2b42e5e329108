/*
 * Records mono 16-bit samples into SDL's own queue, since no callback is given, and Read drains
 * that queue without waiting.
 */
#include "host/desktop/microphone.h"

#include <SDL.h>

namespace mindloft {

bool Microphone::Start(int rate) {
  if (m_device) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  const SDL_AudioSpec format{.freq = rate, .format = AUDIO_S16SYS, .channels = 1, .samples = 512};
  m_device = SDL_OpenAudioDevice(nullptr, 1, &format, nullptr, 0);
  if (m_device) SDL_PauseAudioDevice(m_device, 0);
  return m_device != 0;
}

void Microphone::Stop() {
  if (m_device) SDL_CloseAudioDevice(m_device);
  // Zero marks the device as closed, so a second Stop does nothing and Start can open it again.
  m_device = 0;
}

size_t Microphone::Read(std::span<int16_t> samples) {
  if (!m_device) return 0;
  return SDL_DequeueAudio(m_device, samples.data(), static_cast<Uint32>(samples.size_bytes())) / sizeof(int16_t);
}

}  // namespace mindloft
