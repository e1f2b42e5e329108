/*
 * Opens a clip in an update rather than in the call that asks for it, then has the decoder bring
 * one texture up to m_time each update while playing. Prepare and Play leave a request that
 * OnUpdate takes up once, so a clip that fails to open is not tried again until asked for.
 */
#include "engine/video/video_player.h"

#include "engine/content/template.h"
#include "engine/ui/image.h"
#include "engine/video/video_decoder.h"

namespace mindloft {

VideoClip VideoClip::Load(const std::string& path) {
  const std::filesystem::path file = Content::Path(path + ".webp");
  return std::filesystem::exists(file) ? VideoClip{file} : VideoClip{};
}

void Read(const Data& data, VideoClip& clip, Binder&) {
  clip = VideoClip::Load("Videos/" + data.Text());
  if (!clip) data.Fail("unknown video '" + data.Text() + "'");
}

REGISTER(VideoPlayer)

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetClip(VideoClip clip) {
  m_clip = std::move(clip);
  m_decoder = nullptr;
  m_texture = nullptr;
  if (target) target->texture = nullptr;
  m_wantsPreparing = m_playing = false;
}

void VideoPlayer::Play() {
  Prepare();
  m_playing = true;
}

void VideoPlayer::OnUpdate() {
  if (IsPlaying()) Advance(Time::UnscaledDelta());
  // Comes after Advance, so that a clip opened now shows its first picture until the next update
  // instead of skipping ahead by this one's time.
  if (std::exchange(m_wantsPreparing, false) && m_clip && !IsPrepared()) Open();
}

void VideoPlayer::Open() {
  try {
    m_decoder = std::make_unique<VideoDecoder>(m_clip.file);
  } catch (const std::runtime_error& error) {
    Log::Warning(fmt::format("Cannot play {}: {}", m_clip.file.string(), error.what()));
    return failed();
  }
  m_time = 0;
  m_texture = std::make_shared<Texture>(m_decoder->Width(), m_decoder->Height());
  m_decoder->ShowAt(m_time, *m_texture);
  if (target) target->texture = m_texture;
  started();
}

void VideoPlayer::Advance(float seconds) {
  m_time += seconds;
  if (m_decoder->ShowAt(m_time, *m_texture)) return;
  m_decoder->Rewind();
  m_time = 0;
  // Set before the event, so that a handler of `finished` that calls Play or Pause has the last
  // word.
  m_playing = loop;
  finished();
}

}  // namespace mindloft
