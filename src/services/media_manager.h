#pragma once

#include "app/mono_singleton.h"
#include "engine/audio/audio_clip.h"

namespace mindloft {

class AudioSource;
class Camera;
class Texture;

/// Photographs a copy of a level for sharing.
class MediaManager : public MonoSingleton<MediaManager> {
  COMPONENT(MediaManager, Component)
  FIELDS(recordMicrophone, microphoneSource)

 public:
  static constexpr int videoWidth = 1080, videoHeight = 1920;
  static constexpr bool Is64bits() { return sizeof(void*) > 4; }
  static constexpr bool IsVideoRecordingSupported() { return true; }

  bool IsRecording = false;
  /// For a recorder to set once its video is written.
  bool IsRecordFinished = false;
  /// Whether a recording takes in the microphone too; for a recorder to read.
  bool recordMicrophone = false;
  /// Plays what the microphone hears. Without one, the manager's own node gets a source.
  Ref<AudioSource> microphoneSource;
  /// Seconds of sound that the microphone's clip holds, going round.
  static constexpr double MicrophoneSeconds = 60;

  void Initialize() {}
  void Share(const std::string& /*path*/) {}

  /// Writes what the camera under `canvasGO` sees to the screenshot file, then destroys the copy
  /// `targetLevel` and deactivates the canvas.
  void ShareToSocialMedia(Ref<Node> canvasGO, Ref<Node> containerGO, Ref<Node> targetLevel);
  /// Shows the copy for as long as a recording lasts, then clears up in the same way.
  void ShareToInstagram(Ref<Node> canvasGO, Ref<Node> containerGO, Ref<Node> targetLevel);
  /// Silences and shrinks a fresh copy of a level, and takes its colliders and its answer panel away.
  void PrepareTargetLevel(Node& targetLevel);
  Routine CRCaptureScreenshot(Ref<Camera> targetCam, bool disableCamAfterSS);
  void StartRecording(Ref<Camera> targetCam);
  void StopRecording() {}
  void InstagramShareCallBack(bool success, const std::string& error);

  /// Listens to the device's microphone into a looping clip and plays that on `microphoneSource`. Where there
  /// is no microphone it only says so in the log.
  void StartMicrophone();
  /// Stops listening, and the source.
  void StopMicrophone();
  bool IsListening() const { return m_listening; }
  const AudioClip& MicrophoneClip() const { return m_heard; }

  void OnUpdate() override;
  void OnDestroy() override;

  /// Blends `watermark` into `background`, its bottom left corner at the given pixel.
  static void AddWatermark(Texture& background, const Texture& watermark, int startX, int startY);
  static void AddWatermark2(Texture& background, const Texture& watermark, int startX, int startY) {
    AddWatermark(background, watermark, startX, startY);
  }

 private:
  Routine C_SharePicture(Ref<Node> canvasGO, Ref<Node> targetLevel);
  Routine C_AwaitRecording(Ref<Node> canvasGO, Ref<Node> targetLevel);
  Routine C_RecordingWindow();

  AudioClip m_heard;
  /// Where the next sample that the microphone hears goes.
  size_t m_heardAt = 0;
  bool m_listening = false;
};

}  // namespace mindloft
