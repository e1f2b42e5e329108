#pragma once

#include <filesystem>
#include <future>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace mindloft {

/// The largest file that the game reads from its data folder, or writes there.
inline constexpr size_t MaxFileBytes = 32 << 20;
/// The deepest that a stored JSON text may nest: far beyond any record or preference, and well within the
/// stack that copying or writing a value takes. A deeper one counts as damaged.
inline constexpr int MaxJsonDepth = 64;

/// A file's bytes; nothing when it is missing or cannot be read.
std::optional<std::string> ReadFileWhole(const std::filesystem::path& file);

/// Something in the place of a file that cannot be read as one.
struct DamagedFile : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Whether `path`, its links followed, is `folder` or lies within it.
bool IsWithin(const std::filesystem::path& path, const std::filesystem::path& folder);

/// The bytes of a file of `folder`; nothing when there is none. Throws a `DamagedFile` for anything else in
/// its place: what is not a plain file (a folder, a pipe, a device), a link that leads out of `folder` or
/// nowhere, a file larger than `MaxFileBytes`, or one that cannot be read. A pipe is never waited for.
std::optional<std::string> ReadOwnFile(const std::filesystem::path& file,
                                       const std::filesystem::path& folder);

/// Replaces a file, making its folder if need be. Whatever happens meanwhile, the file holds either all of
/// its old bytes or all of the new ones. Throws a `std::system_error` when it cannot be written, also when
/// `bytes` are more than `MaxFileBytes`.
void WriteFileWhole(const std::filesystem::path& file, std::string_view bytes);

/// While one lasts, what this thread writes whole is synced when the batch is finished, all at once, rather
/// than file by file as it is written: the disk is waited for about once rather than twice for each file.
/// Until then a power cut may leave a file of the batch empty, so whatever marks the batch as done is written
/// after `Finish`, and a batch that is not marked done is written again.
class SyncedTogether {
 public:
  SyncedTogether();
  /// Finishes the batch, if that has not been done.
  ~SyncedTogether();
  SyncedTogether(const SyncedTogether&) = delete;
  SyncedTogether& operator=(const SyncedTogether&) = delete;

  /// Waits until all that the batch wrote is on disk, folders and all; false when that cannot be known.
  bool Finish();
  /// Ends the batch on this thread and waits for the disk on another, so that this one goes on at once; the
  /// answer is `Finish`'s, and the future waits for it if it is dropped first.
  std::future<bool> FinishAside();

 private:
  friend void WriteFileWhole(const std::filesystem::path&, std::string_view);
  static bool SyncAll(const std::vector<std::filesystem::path>& files,
                      const std::vector<std::filesystem::path>& folders);

  SyncedTogether* m_outer;
  std::vector<std::filesystem::path> m_files, m_folders;
  bool m_finished = false;
};

/// Removes the drafts of writes that were cut short, in the folder and below it: a "NAME.new" file beside its
/// NAME. Call it only while nothing else writes there.
void RemoveStaleDrafts(const std::filesystem::path& folder);

/// Renames a damaged file, or whatever else stands in its place, to "NAME.damaged", or "NAME.damaged2" and so
/// on, so that a fresh one can take its place and nothing is lost. False when it could not be moved.
bool SetAside(const std::filesystem::path& file);

}  // namespace mindloft
