#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace mindloft {

/// A file's bytes; nothing when it is missing or cannot be read.
std::optional<std::string> ReadFileWhole(const std::filesystem::path& file);

/// Replaces a file, making its folder if need be. Whatever happens meanwhile, the file holds either all of
/// its old bytes or all of the new ones. Throws a `std::system_error` when it cannot be written.
void WriteFileWhole(const std::filesystem::path& file, std::string_view bytes);

/// Removes the drafts of writes that were cut short, in the folder and below it: a "NAME.new" file beside its
/// NAME. Call it only while nothing else writes there.
void RemoveStaleDrafts(const std::filesystem::path& folder);

/// Renames a damaged file to "NAME.damaged", or "NAME.damaged2" and so on, so that a fresh one can take its
/// place and nothing is lost. False when it could not be moved.
bool SetAside(const std::filesystem::path& file);

}  // namespace mindloft
