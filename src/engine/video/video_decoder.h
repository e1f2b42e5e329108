#pragma once

#include <filesystem>
#include <memory>

namespace mindloft {

class Texture;

/// Reads the pictures of an MP4 file in order. The file may come from anywhere: nothing in it can make the
/// decoder open another.
class VideoDecoder {
 public:
  /// Throws a `std::runtime_error` when there is no picture to read, or no library to read it with.
  explicit VideoDecoder(const std::filesystem::path& file);
  ~VideoDecoder();

  int Width() const { return m_width; }
  int Height() const { return m_height; }

  /// Brings `texture` up to the picture due `seconds` into the clip. False once the last has had its time.
  bool ShowAt(double seconds, Texture& texture);
  void Rewind();

 private:
  struct Stream;

  std::unique_ptr<Stream> m_stream;
  int m_width, m_height;
};

}  // namespace mindloft
