#pragma once

#include <cstddef>

namespace mindloft {

/// Counts the bytes that the game has let go of in large amounts, such as the pixels of pictures no longer
/// shown, and hands the allocator's free pages back to the system once they add up to `Threshold`: a heap
/// that only grows keeps the holes of every level it has shown.
class FreedMemory {
 public:
  static constexpr size_t Threshold = 4 << 20;

  void Add(size_t bytes);
  /// Hands the allocator's free pages back now, as when a game has ended in a process that goes on.
  static void GiveBack();

 private:
  size_t m_freed = 0;
};

}  // namespace mindloft
