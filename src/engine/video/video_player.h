#pragma once

#include <filesystem>
#include <memory>

#include "engine/scene/component.h"

namespace mindloft {

class RawImage;
class Texture;
class VideoDecoder;

/// An animated WebP file, or an MP4 file. As a field it is the name of a WebP file in the packaged folder
/// "Videos".
struct VideoClip {
  std::filesystem::path file;

  /// The packaged clip at a path such as "Videos/lips"; empty when there is none.
  static VideoClip Load(const std::string& path);
  explicit operator bool() const { return !file.empty(); }
  std::string Name() const { return file.stem().string(); }
};

void Read(const Data& data, VideoClip& clip, Binder& binder);

/// Plays a clip's pictures into a texture, in real time and without sound, while it is running.
class VideoPlayer : public Component {
  COMPONENT(VideoPlayer, Component)
  FIELDS(m_clip, loop, target, started, finished)
  HANDLERS(Play, Pause)

 public:
  VideoPlayer();
  ~VideoPlayer() override;

  bool loop = false;
  /// Optional: is given the texture.
  Ref<RawImage> target;
  /// The first picture is ready.
  Event<> started;
  /// The end was reached, also of each round of a loop.
  Event<> finished;
  /// The clip cannot be read; a warning has been logged.
  Event<> failed;

  const VideoClip& Clip() const { return m_clip; }
  /// Stops, and forgets what was prepared.
  void SetClip(VideoClip clip);

  /// Has the next update open the clip and read its first picture.
  void Prepare() { m_wantsPreparing = true; }
  bool IsPrepared() const { return m_decoder != nullptr; }
  /// Null until prepared.
  const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }

  /// Goes on from the present picture, or from the start after the end. Prepares if need be.
  void Play();
  void Pause() { m_playing = false; }
  bool IsPlaying() const { return m_playing && IsPrepared(); }

  void OnUpdate() override;

 private:
  void Open();
  void Advance(float seconds);

  VideoClip m_clip;
  std::unique_ptr<VideoDecoder> m_decoder;
  std::shared_ptr<Texture> m_texture;
  bool m_wantsPreparing = false, m_playing = false;
  /// Seconds into the clip.
  double m_time = 0;
};

}  // namespace mindloft
