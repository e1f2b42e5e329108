/*
 * Keeps a stack of clean-ups that shutdown empties from the top.
 */
#include "engine/core/per_run.h"

#include <vector>

namespace mindloft {
namespace {

std::vector<std::function<void()>>& CleanUps() {
  static std::vector<std::function<void()>> cleanUps;
  return cleanUps;
}

}  // namespace

void AtShutdown(std::function<void()> cleanUp) { CleanUps().push_back(std::move(cleanUp)); }

void RunShutdown() {
  while (!CleanUps().empty()) {
    // Taken off the list before the call, because a clean-up may register another, which runs
    // next.
    const std::function<void()> cleanUp = std::move(CleanUps().back());
    CleanUps().pop_back();
    cleanUp();
  }
}

}  // namespace mindloft
