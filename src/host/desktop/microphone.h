#pragma once

#include <cstdint>
#include <span>

namespace mindloft {

/// The default capture device, open only while it is listened to.
class Microphone {
 public:
  Microphone() = default;
  ~Microphone() { Stop(); }
  Microphone(const Microphone&) = delete;
  Microphone& operator=(const Microphone&) = delete;

  /// False where there is no microphone, or it cannot be opened.
  bool Start(int rate);
  void Stop();
  /// What it has heard since the last call, up to the number of `samples`.
  size_t Read(std::span<int16_t> samples);

 private:
  uint32_t m_device = 0;
};

}  // namespace mindloft
