/*
 * Draws 32-bit numbers from a 64-bit state and scales them to ranges.
 */
#include "engine/core/random.h"

#include "engine/core/per_run.h"
#include "engine/host.h"

namespace mindloft {

Random& Random::Shared() {
  struct Seeded {
    Random generator{Host::Current().RandomSeed()};
  };
  return PerRun<Seeded>().generator;
}

// SplitMix64: every seed, zero included, starts a good sequence.
uint32_t Random::Next() {
  uint64_t z = m_state += 0x9E3779B97F4A7C15;
  z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
  z = (z ^ z >> 27) * 0x94D049BB133111EB;
  return static_cast<uint32_t>((z ^ z >> 31) >> 32);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, since the span of two ints can overflow an int.
  const auto span = static_cast<uint64_t>(int64_t{max} - min);
  // The product's upper half is the offset: for `Range(0, 6)`, a draw of 0x80000000 gives 3.
  return static_cast<int>(min + static_cast<int64_t>(Next() * span >> 32));
}

// A float holds 24 bits exactly, so the fraction stays below 1.
float Random::Range(float min, float max) { return Lerp(min, max, (Next() >> 8) / 16777216.f); }

}  // namespace mindloft
