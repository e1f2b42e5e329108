#pragma once

#include <filesystem>
#include <memory>

namespace mindloft {

class Texture;
struct VideoStream;

/// Reads the pictures of a clip in order: an animated WebP file, as our own clips are, or else an MP4 file,
/// as a downloaded one is. The file may come from anywhere: nothing in it can make the decoder open another.
class VideoDecoder {
 public:
  /// Throws a `std::runtime_error` when there is no picture to read, or no library to read it with.
  explicit VideoDecoder(const std::filesystem::path& file);
  ~VideoDecoder();

  int Width() const;
  int Height() const;

  /// Brings `texture` up to the picture due `seconds` into the clip. False once the last has had its time.
  bool ShowAt(double seconds, Texture& texture);
  void Rewind();

 private:
  std::unique_ptr<VideoStream> m_stream;
};

}  // namespace mindloft
