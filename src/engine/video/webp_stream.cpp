#include <webp/decode.h>
#include <webp/demux.h>

#include "engine/platform/files.h"
#include "engine/video/video_stream.h"

namespace mindloft {
namespace {

/// An animated WebP file, read whole; the decoder keeps the whole picture, each frame drawn over the last.
struct WebPStream : VideoStream {
  std::string bytes;
  WebPAnimDecoder* decoder = nullptr;
  /// Within the decoder, valid until it reads on.
  uint8_t* next = nullptr;
  /// When `next` gives way to the picture after it.
  double nextEnds = 0;

  ~WebPStream() override { WebPAnimDecoderDelete(decoder); }

  void Open(const std::filesystem::path& path) {
    bytes = ReadFileWhole(path).value_or("");
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    // The decoder would make room for the picture before looking at any frame.
    WebPBitstreamFeatures features;
    RequireOfClip(WebPGetFeatures(data, bytes.size(), &features) == VP8_STATUS_OK, "no WebP file");
    RequireOfClip(int64_t{features.width} * features.height <= MaxVideoPixels, "too large a picture");

    WebPAnimDecoderOptions options;
    WebPAnimDecoderOptionsInit(&options);
    options.color_mode = MODE_RGBA;
    const WebPData whole{data, bytes.size()};
    decoder = WebPAnimDecoderNew(&whole, &options);
    RequireOfClip(decoder, "no WebP animation");
    WebPAnimInfo info;
    WebPAnimDecoderGetInfo(decoder, &info);
    width = static_cast<int>(info.canvas_width);
    height = static_cast<int>(info.canvas_height);
    ReadNext();
    RequireOfClip(hasNext, "no picture");
  }

  void ReadNext() override {
    // Each picture is due when the one before it ends, and the clip ends with the last.
    dueTime = nextEnds;
    int endMilliseconds = 0;
    hasNext =
        WebPAnimDecoderHasMoreFrames(decoder) && WebPAnimDecoderGetNext(decoder, &next, &endMilliseconds);
    if (hasNext) nextEnds = endMilliseconds / 1000.0;
  }

  void CopyNextTo(Texture& texture) override { CopyRowsTo(texture, next, width * 4); }

  void Rewind() override {
    WebPAnimDecoderReset(decoder);
    nextEnds = 0;
    ReadNext();
  }
};

}  // namespace

std::unique_ptr<VideoStream> OpenAnimatedWebP(const std::filesystem::path& file) {
  return Opened<WebPStream>(file);
}

}  // namespace mindloft
