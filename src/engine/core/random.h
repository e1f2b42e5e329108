#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace mindloft {

/// A small generator that gives the same numbers on every platform.
class Random {
 public:
  explicit Random(uint64_t seed) : m_state(seed) {}

  /// The generator that the whole game shares, seeded by the host.
  static Random& Shared();

  void Seed(uint64_t seed) { m_state = seed; }
  uint32_t Next();
  /// From `min` up to but not including `max`; `min` when that range is empty.
  int Range(int min, int max);
  float Range(float min, float max);

  template <class T>
  void Shuffle(std::vector<T>& items) {
    for (int i = static_cast<int>(items.size()); i > 1; --i) std::swap(items[i - 1], items[Range(0, i)]);
  }

 private:
  uint64_t m_state;
};

}  // namespace mindloft
