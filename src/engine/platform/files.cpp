/*
 * Replaces files by way of a draft that takes the target's name, and reads a folder's own files
 * while refusing whatever else stands in their place. A write outside a batch syncs the draft
 * before the rename and the folder after it. Within a `SyncedTogether`, found through a
 * thread-local pointer, the write only notes both paths, and finishing the batch syncs them.
 * Leftover drafts and damaged files are dealt with separately, by removal and by renaming.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace mindloft {
namespace {

namespace fs = std::filesystem;

/// What a file's new bytes are written under, before they take its name.
constexpr const char* DraftEnding = ".new";

// Owns one descriptor. A failed open leaves it negative, and reading, writing or syncing then
// simply fails, so a caller may chain such a call without asking `IsOpen`.
class OpenFile {
 public:
  OpenFile(const std::filesystem::path& path, int flags)
      : m_descriptor(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
  ~OpenFile() {
    if (m_descriptor >= 0) close(m_descriptor);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  /// Stops after `limit` bytes.
  std::optional<std::string> ReadAll(size_t limit = std::string::npos) const {
    std::string bytes;
    char buffer[16384];
    while (bytes.size() < limit) {
      // Each read asks for no more than is left of `limit`. A count of 0 is the end of the file,
      // and a call that a signal interrupted is made again.
      const ssize_t count = read(m_descriptor, buffer, std::min(sizeof buffer, limit - bytes.size()));
      if (count == 0) return bytes;
      if (count > 0) bytes.append(buffer, count);
      if (count < 0 && errno != EINTR) return std::nullopt;
    }
    return bytes;
  }

  bool WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) {
      // One call may take only part of the bytes; the rest goes into the next round.
      const ssize_t count = write(m_descriptor, bytes.data(), bytes.size());
      if (count > 0) bytes.remove_prefix(count);
      if (count < 0 && errno != EINTR) return false;
    }
    return true;
  }

  bool IsOpen() const { return m_descriptor >= 0; }
  /// Empty when the descriptor cannot tell.
  std::optional<struct stat> Status() const {
    struct stat status {};
    return fstat(m_descriptor, &status) == 0 ? std::optional(status) : std::nullopt;
  }
  bool Sync() const { return fsync(m_descriptor) == 0; }

 private:
  int m_descriptor;
};

// The batch that this thread's writes join, or null when each write syncs for itself.
thread_local SyncedTogether* t_batch = nullptr;

DamagedFile Damaged(const fs::path& file, std::string_view why) {
  return DamagedFile(fmt::format("{} {}", file.string(), why));
}

}  // namespace

std::optional<std::string> ReadFileWhole(const std::filesystem::path& file) {
  return OpenFile(file, O_RDONLY).ReadAll();
}

bool IsWithin(const fs::path& path, const fs::path& folder) {
  std::error_code error;
  const fs::path inside =
      fs::weakly_canonical(path, error).lexically_relative(fs::weakly_canonical(folder, error));
  // The comparison goes by path components: "/data/a" within "/data" gives "a", the folder itself
  // gives ".", while "/data2/a" gives "../data2/a" and is refused.
  return !error && !inside.empty() && *inside.begin() != "..";
}

std::optional<std::string> ReadOwnFile(const fs::path& file, const fs::path& folder) {
  std::error_code error;
  // This looks at the link itself, so a link whose target is gone does not pass for a missing file
  // but fails in `canonical` below.
  if (fs::symlink_status(file, error).type() == fs::file_type::not_found) return std::nullopt;
  const fs::path real = fs::canonical(file, error);
  if (error) throw Damaged(file, "leads nowhere: " + error.message());
  if (!IsWithin(real, folder)) throw Damaged(file, "leads out of the data folder");
  // Opening a pipe would otherwise wait for a writer.
  const OpenFile input(real, O_RDONLY | O_NONBLOCK | O_NOFOLLOW);
  // Kind and size are asked of the open descriptor, not of the path, so they belong to the very
  // file that is read.
  const std::optional<struct stat> status = input.IsOpen() ? input.Status() : std::nullopt;
  if (!status) throw Damaged(file, std::string("cannot be opened: ") + std::strerror(errno));
  if (!S_ISREG(status->st_mode)) throw Damaged(file, "is not a plain file");
  std::optional<std::string> bytes;
  // One byte beyond the limit is asked for, so that a file that grew after its size was taken is
  // refused rather than cut short.
  if (static_cast<uintmax_t>(status->st_size) <= MaxFileBytes) bytes = input.ReadAll(MaxFileBytes + 1);
  if (!bytes) throw Damaged(file, std::string("cannot be read: ") + std::strerror(errno));
  if (bytes->size() > MaxFileBytes) throw Damaged(file, "is too large");
  return bytes;
}

void WriteFileWhole(const std::filesystem::path& file, std::string_view bytes) {
  if (bytes.size() > MaxFileBytes)
    throw std::system_error(EFBIG, std::generic_category(), "cannot write " + file.string());
  // A bare file name has no parent path, hence the absolute form.
  const std::filesystem::path folder = std::filesystem::absolute(file).parent_path();
  std::filesystem::create_directories(folder);

  const std::filesystem::path draft = file.string() + DraftEnding;
  // Whatever stands under the draft's name is not followed: a link there would lead the bytes elsewhere.
  unlink(draft.c_str());
  const OpenFile output(draft, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
  // The order matters: the bytes are synced before the rename, or a power cut could leave the new
  // name on an empty file. The chain stops at the first failure, whose `errno` is then reported.
  if (!output.IsOpen() || !output.WriteAll(bytes) || !(t_batch || output.Sync()) ||
      rename(draft.c_str(), file.c_str())) {
    // Kept before `unlink`, which may change `errno`.
    const int reason = errno;
    if (output.IsOpen()) unlink(draft.c_str());
    throw std::system_error(reason, std::generic_category(), "cannot write " + file.string());
  }
  if (t_batch) {
    // The file is noted under its final name, since the draft's name is gone by the time of the
    // sync.
    t_batch->m_files.push_back(file);
    if (std::ranges::find(t_batch->m_folders, folder) == t_batch->m_folders.end())
      t_batch->m_folders.push_back(folder);
    return;
  }
  // The new name outlasts a power cut only once the folder is on disk too.
  OpenFile(folder, O_RDONLY | O_DIRECTORY).Sync();
}

SyncedTogether::SyncedTogether() : m_outer(std::exchange(t_batch, this)) {}

SyncedTogether::~SyncedTogether() {
  if (!m_finished) Finish();
}

bool SyncedTogether::Finish() {
  m_finished = true;
  if (t_batch == this) t_batch = m_outer;
  // The lists are emptied as they are handed over, so a second call has nothing to sync and gives
  // true, whatever the first one found.
  return SyncAll(std::exchange(m_files, {}), std::exchange(m_folders, {}));
}

std::future<bool> SyncedTogether::FinishAside() {
  m_finished = true;
  if (t_batch == this) t_batch = m_outer;
  // The task owns the lists and `SyncAll` is static, so the batch itself may be gone before the
  // disk is done.
  return std::async(std::launch::async, SyncAll, std::exchange(m_files, {}), std::exchange(m_folders, {}));
}

bool SyncedTogether::SyncAll(const std::vector<fs::path>& files, const std::vector<fs::path>& folders) {
  // The first sync writes out what the batch wrote, in one go; those after it find little left to wait for.
  bool whole = true;
  // `Sync` stands before `whole` so that a failure does not keep the remaining files from being
  // synced.
  for (const fs::path& file : files) whole = OpenFile(file, O_RDONLY | O_NOFOLLOW).Sync() && whole;
  for (const fs::path& folder : folders) whole = OpenFile(folder, O_RDONLY | O_DIRECTORY).Sync() && whole;
  return whole;
}

void RemoveStaleDrafts(const fs::path& folder) {
  std::error_code error, ignored;
  std::vector<fs::path> drafts;
  for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const fs::path& path = entry->path();
    if (path.extension() != DraftEnding || entry->is_symlink(ignored) || !entry->is_regular_file(ignored))
      continue;
    // For "save.json.new" this looks for "save.json"; a draft without that neighbour is left
    // alone. Removal waits until the walk is over, so the folders do not change under the
    // iterator.
    if (fs::is_regular_file(fs::path(path).replace_extension(), ignored)) drafts.push_back(path);
  }
  for (const fs::path& draft : drafts) {
    if (fs::remove(draft, ignored))
      Log::Info("Removed the draft of a write that was cut short: " + draft.string());
  }
}

bool SetAside(const std::filesystem::path& file) {
  std::error_code error;
  std::filesystem::path aside = file.string() + ".damaged";
  // Links are not followed here, so even one that leads nowhere counts as a taken name; the rename
  // would otherwise replace it.
  for (int number = 2; std::filesystem::exists(std::filesystem::symlink_status(aside, error)); ++number) {
    aside = fmt::format("{}.damaged{}", file.string(), number);
  }
  std::filesystem::rename(file, aside, error);
  Log::Warning(fmt::format("{} is damaged and {}", file.string(),
                           error ? "cannot be set aside: " + error.message() : "was set aside"));
  return !error;
}

}  // namespace mindloft
