/*
 * Picks a stream by the file's extension and plays it against the caller's clock. ShowAt copies
 * each due picture out before it reads the next, as the stream holds one at a time.
 */
#include "engine/video/video_decoder.h"

#include "engine/render/texture.h"
#include "engine/video/video_stream.h"

namespace mindloft {

// The texture's rows run from the bottom up: of 4 rows, the first one given lands in row 3.
void VideoStream::CopyRowsTo(Texture& texture, const uint8_t* rows, int stride) const {
  const std::span<Pixel> pixels = texture.EditPixels();
  for (int row = 0; row < height; ++row) {
    const auto* line = reinterpret_cast<const Pixel*>(rows + static_cast<ptrdiff_t>(row) * stride);
    std::copy_n(line, width, &pixels[(height - 1 - row) * width]);
  }
}

VideoDecoder::VideoDecoder(const std::filesystem::path& file)
    : m_stream(file.extension() == ".webp" ? OpenAnimatedWebP(file) : OpenMp4(file)) {}

VideoDecoder::~VideoDecoder() = default;

int VideoDecoder::Width() const { return m_stream->width; }
int VideoDecoder::Height() const { return m_stream->height; }

bool VideoDecoder::ShowAt(double seconds, Texture& texture) {
  // A clip too dense to keep up with plays slowly, rather than holding up the game.
  constexpr int maxPicturesAtOnce = 4;
  const double now = m_stream->startTime + seconds;
  for (int i = 0; i < maxPicturesAtOnce && m_stream->hasNext && m_stream->dueTime <= now; ++i) {
    m_stream->CopyNextTo(texture);
    m_stream->ReadNext();
  }
  // After the last picture dueTime is the clip's end, so that picture too keeps its full time.
  return m_stream->hasNext || now < m_stream->dueTime;
}

void VideoDecoder::Rewind() { m_stream->Rewind(); }

}  // namespace mindloft
