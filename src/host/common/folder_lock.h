#pragma once

#include <filesystem>

namespace mindloft {

/// Keeps every other copy of the game, and the playtest driver, out of a data folder for as long as it lives,
/// so that none of them writes over what another has saved.
class FolderLock {
 public:
  /// Makes the folder if need be. Throws, saying why, when the folder cannot be used or another holds it.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int m_descriptor = -1;
};

}  // namespace mindloft
