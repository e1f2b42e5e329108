#pragma once

#include <cstdint>
#include <vector>

namespace mindloft {

class Engine;

/// The default sound device. Where there is none it does nothing.
class Speaker {
 public:
  Speaker();
  ~Speaker();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  /// Tops up the sound that waits to be heard. Call it every frame.
  void Feed(Engine& engine);

 private:
  uint32_t m_device = 0;
  std::vector<float> m_samples;
};

}  // namespace mindloft
