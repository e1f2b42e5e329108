#pragma once

#include "app/mono_singleton.h"

namespace mindloft {

class Camera;
class Texture;

/// Photographs a copy of a level for sharing.
class MediaManager : public MonoSingleton<MediaManager> {
  COMPONENT(MediaManager, Component)

 public:
  static constexpr int videoWidth = 1080, videoHeight = 1920;
  static constexpr bool Is64bits() { return sizeof(void*) > 4; }
  static constexpr bool IsVideoRecordingSupported() { return true; }

  bool IsRecording = false;
  /// For a recorder to set once its video is written.
  bool IsRecordFinished = false;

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

  /// Blends `watermark` into `background`, its bottom left corner at the given pixel.
  static void AddWatermark(Texture& background, const Texture& watermark, int startX, int startY);
  static void AddWatermark2(Texture& background, const Texture& watermark, int startX, int startY) {
    AddWatermark(background, watermark, startX, startY);
  }

 private:
  Routine C_SharePicture(Ref<Node> canvasGO, Ref<Node> targetLevel);
  Routine C_AwaitRecording(Ref<Node> canvasGO, Ref<Node> targetLevel);
  Routine C_RecordingWindow();
};

}  // namespace mindloft
