#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace mindloft {

class Texture;

/// The most pixels that a clip's picture may have, whatever its file says.
inline constexpr int64_t MaxVideoPixels = 2048 * 2048;

/// Throws a `std::runtime_error` that tells `problem` unless `holds`.
inline void RequireOfClip(bool holds, const char* problem) {
  if (!holds) throw std::runtime_error(problem);
}

/// Reads the pictures of one kind of file in order, one ahead of what shows.
struct VideoStream {
  virtual ~VideoStream() = default;

  /// Reads the picture after `next`, or finds that there is none. A damaged file ends at the damage.
  virtual void ReadNext() = 0;
  /// Shows `next`, which is `width` by `height`, in `texture`.
  virtual void CopyNextTo(Texture& texture) = 0;
  /// Goes back to the first picture and reads it.
  virtual void Rewind() = 0;

  /// Shows a picture of `height` rows of RGBA, top first, each `stride` bytes from the last, in `texture`.
  void CopyRowsTo(Texture& texture, const uint8_t* rows, int stride) const;

  int width = 0, height = 0;
  bool hasNext = false;
  /// Seconds on the file's clock: the first picture's, and when `next` or else the end is due.
  double startTime = 0, dueTime = 0;
};

/// A `Stream` that opens `file` in its `Open` rather than in its constructor, so that its destructor undoes
/// what an `Open` that throws began.
template <class Stream>
std::unique_ptr<VideoStream> Opened(const std::filesystem::path& file) {
  auto stream = std::make_unique<Stream>();
  stream->Open(file);
  return stream;
}

/// Each throws a `std::runtime_error` when there is no picture to read, or no library to read it with.
std::unique_ptr<VideoStream> OpenMp4(const std::filesystem::path& file);
std::unique_ptr<VideoStream> OpenAnimatedWebP(const std::filesystem::path& file);

}  // namespace mindloft
