#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace mindloft {

/// Keeps the rasters of the drawings that a launch shows first in a folder, so that the next launch shows
/// them without rasterising them again. Each is found by its drawing's source and size alone, so a changed
/// drawing or another screen simply makes new ones; once a launch has shown its first frames, the store holds
/// only theirs. Any thread may find and keep.
class RasterStore {
 public:
  struct Raster {
    /// Premultiplied, from the bottom row.
    std::vector<Pixel> pixels;
    bool opaque = false;
  };

  explicit RasterStore(std::filesystem::path folder) : m_folder(std::move(folder)) {}

  /// What was kept of `source` made `width` by `rows`; none when nothing whole was.
  std::optional<Raster> Find(const std::string& source, int width, int rows);
  /// Stores a raster for the next launch. One that cannot be written is simply not kept.
  void Keep(const std::string& source, int width, int rows, std::span<const Pixel> pixels, bool opaque);
  /// Removes whatever this run has neither found nor kept.
  void Prune();

 private:
  std::string NameOf(const std::string& source, int width, int rows);

  const std::filesystem::path m_folder;
  std::mutex m_mutex;
  /// The names of the rasters that this run has found or kept.
  std::set<std::string> m_used;
};

}  // namespace mindloft
