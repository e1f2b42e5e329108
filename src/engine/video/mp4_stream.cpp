/*
 * Decodes the video track of an MP4 file with FFmpeg, whose functions are looked up in libraries
 * loaded at run time. Open sets up the file, the decoder and the output picture; after that
 * ReadNext feeds packets to the decoder until a picture comes out, and CopyNextTo converts that
 * picture to RGBA for the texture. Each stream shares ownership of the libraries, so they outlive
 * whatever it has to free through them.
 */
#include "engine/video/video_stream.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include "engine/core/per_run.h"
#include "engine/platform/shared_library.h"

namespace mindloft {
namespace {

/// Libraries that the decoders bring along which keep what they allocate as they load, and would lose it each
/// time they went.
constexpr const char* LastingLibraries[] = {"librsvg-2.so.2", "libgcrypt.so.20", "libgomp.so.1"};

/// The libraries, with all that they need, take some 20 MiB, and only a downloaded clip is an MP4 file, so
/// they are loaded while one is open and let go when the last one closes.
struct Libraries {
  // The first also finds the functions of the libraries that it needs itself.
  static constexpr char format[] = "libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR);
  static constexpr char scale[] = "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR);

  SharedLibrary formatLibrary{format}, scaleLibrary{scale};

  LIBRARY_MEMBER(formatLibrary, av_log_set_level);
  LIBRARY_MEMBER(formatLibrary, av_find_input_format);
  LIBRARY_MEMBER(formatLibrary, avformat_open_input);
  LIBRARY_MEMBER(formatLibrary, avformat_close_input);
  LIBRARY_MEMBER(formatLibrary, av_find_best_stream);
  LIBRARY_MEMBER(formatLibrary, av_read_frame);
  LIBRARY_MEMBER(formatLibrary, av_seek_frame);
  LIBRARY_MEMBER(formatLibrary, av_packet_alloc);
  LIBRARY_MEMBER(formatLibrary, av_packet_unref);
  LIBRARY_MEMBER(formatLibrary, av_packet_free);
  LIBRARY_MEMBER(formatLibrary, av_frame_alloc);
  LIBRARY_MEMBER(formatLibrary, av_frame_get_buffer);
  LIBRARY_MEMBER(formatLibrary, av_frame_free);
  LIBRARY_MEMBER(formatLibrary, avcodec_alloc_context3);
  LIBRARY_MEMBER(formatLibrary, avcodec_parameters_to_context);
  LIBRARY_MEMBER(formatLibrary, avcodec_open2);
  LIBRARY_MEMBER(formatLibrary, avcodec_send_packet);
  LIBRARY_MEMBER(formatLibrary, avcodec_receive_frame);
  LIBRARY_MEMBER(formatLibrary, avcodec_flush_buffers);
  LIBRARY_MEMBER(formatLibrary, avcodec_free_context);
  LIBRARY_MEMBER(scaleLibrary, sws_getCachedContext);
  LIBRARY_MEMBER(scaleLibrary, sws_scale);
  LIBRARY_MEMBER(scaleLibrary, sws_freeContext);
};

// Keeps just a weak pointer between calls, so that the streams alone hold the libraries: a second
// clip shares those of the first, and a clip opened after the last has closed loads them anew.
std::shared_ptr<const Libraries> Av() {
  std::weak_ptr<const Libraries>& shared = PerRun<std::weak_ptr<const Libraries>>();
  std::shared_ptr<const Libraries> libraries = shared.lock();
  if (!libraries) {
    for (const char* file : LastingLibraries) KeepLoaded(file);
    shared = libraries = std::make_shared<const Libraries>();
  }
  return libraries;
}

struct Mp4Stream : VideoStream {
  /// First, so that the libraries go last.
  const std::shared_ptr<const Libraries> libraries = Av();
  const Libraries& av = *libraries;
  AVFormatContext* file = nullptr;
  AVCodecContext* codec = nullptr;
  SwsContext* converter = nullptr;
  AVPacket* packet = av.av_packet_alloc();
  /// The picture that is due next, and the converter's output, whose rows it wants padded.
  AVFrame *next = av.av_frame_alloc(), *converted = av.av_frame_alloc();
  int index = -1;

  // Also runs when Open has thrown halfway. These FFmpeg functions accept pointers that are still
  // null, so no step needs to know how far Open came.
  ~Mp4Stream() override {
    av.av_frame_free(&converted);
    av.av_frame_free(&next);
    av.av_packet_free(&packet);
    av.sws_freeContext(converter);
    av.avcodec_free_context(&codec);
    av.avformat_close_input(&file);
  }

  void Open(const std::filesystem::path& path) {
    av.av_log_set_level(AV_LOG_QUIET);
    // With the prefix, FFmpeg does not take a colon in the path for the end of a protocol's name.
    const std::string url = "file:" + path.string();
    RequireOfClip(av.avformat_open_input(&file, url.c_str(), av.av_find_input_format("mp4"), nullptr) == 0,
                  "no MP4 file");
    const AVCodec* decoder = nullptr;
    // Fails too when there is a track but no decoder for it, so past the check below `decoder` is
    // set.
    index = av.av_find_best_stream(file, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    RequireOfClip(index >= 0, "no video track of a known kind");
    codec = av.avcodec_alloc_context3(decoder);
    av.avcodec_parameters_to_context(codec, file->streams[index]->codecpar);
    // Must be set before the decoder opens, so that it turns down larger pictures before making
    // room for them.
    codec->max_pixels = MaxVideoPixels;
    RequireOfClip(av.avcodec_open2(codec, decoder, nullptr) == 0, "the decoder refuses the track");

    // The size and the start of the clock come from the first picture. Later pictures of another
    // size are scaled to this one.
    ReadNext();
    RequireOfClip(hasNext, "no picture");
    startTime = dueTime;
    converted->format = AV_PIX_FMT_RGBA;
    converted->width = next->width;
    converted->height = next->height;
    RequireOfClip(av.av_frame_get_buffer(converted, 0) == 0, "no room for the picture");
    width = converted->width;
    height = converted->height;
  }

  void ReadNext() override {
    const double tick = av_q2d(file->streams[index]->time_base);
    // Moves on to the end of the present picture, which stays as the clip's end if no other
    // follows: one due at 9.96 that lasts 0.04 gives 10. This has to come before the loop, as
    // avcodec_receive_frame clears the frame first.
    dueTime += next->pkt_duration * tick;
    int status;
    // EAGAIN means that the decoder wants more packets. Any other failure, the end or damage
    // alike, leaves the loop and ends the clip.
    while ((status = av.avcodec_receive_frame(codec, next)) == AVERROR(EAGAIN)) {
      const bool atEnd = av.av_read_frame(file, packet) < 0;
      // At the end of the file a null packet makes the decoder give out the pictures that it still
      // holds back. Packets of other tracks are dropped.
      if (atEnd || packet->stream_index == index) av.avcodec_send_packet(codec, atEnd ? nullptr : packet);
      av.av_packet_unref(packet);
    }
    hasNext = status == 0;
    if (hasNext) dueTime = next->best_effort_timestamp * tick;
  }

  void CopyNextTo(Texture& texture) override {
    converter = av.sws_getCachedContext(converter, next->width, next->height,
                                        static_cast<AVPixelFormat>(next->format), width, height,
                                        AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    // Without a converter the texture keeps the picture that it has.
    if (!converter) return;
    av.sws_scale(converter, next->data, next->linesize, 0, next->height, converted->data,
                 converted->linesize);
    CopyRowsTo(texture, converted->data[0], converted->linesize[0]);
  }

  void Rewind() override {
    av.av_seek_frame(file, index, 0, AVSEEK_FLAG_BACKWARD);
    // Drops what was decoded before the jump. A decoder that has reached its end also takes no
    // more packets until it is flushed.
    av.avcodec_flush_buffers(codec);
    ReadNext();
  }
};

}  // namespace

std::unique_ptr<VideoStream> OpenMp4(const std::filesystem::path& file) { return Opened<Mp4Stream>(file); }

}  // namespace mindloft
