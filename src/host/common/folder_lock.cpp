/*
 * Claims a folder for one holder at a time with flock on the folder itself, so no lock file is
 * left behind and the kernel drops the claim when the process ends, even after a crash.
 */
#include "host/common/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace mindloft {

FolderLock::FolderLock(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const char* refusal = nullptr;
  if (descriptor < 0 || access(folder.c_str(), W_OK) != 0) {
    refusal = "cannot keep the game's data in ";
  } else if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    refusal = "the game is already running on ";
  }
  if (refusal) {
    if (descriptor >= 0) close(descriptor);
    throw std::runtime_error(refusal + folder.string());
  }
  // Has to stay open, since closing it gives up the lock.
  m_descriptor = descriptor;
}

FolderLock::~FolderLock() {
  if (m_descriptor >= 0) close(m_descriptor);
}

}  // namespace mindloft
