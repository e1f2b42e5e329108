#pragma once

namespace mindloft {

/// The numbers behind `Time`. Only the engine's frame moves them.
struct FrameClock {
  float delta = 0, unscaledDelta = 0, scale = 1;
  double now = 0, unscaledNow = 0;
  long frames = 0;

  void Advance(float realSeconds) {
    unscaledDelta = realSeconds;
    delta = realSeconds * scale;
    unscaledNow += unscaledDelta;
    now += delta;
    ++frames;
  }
};

}  // namespace mindloft
