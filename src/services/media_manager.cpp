/*
 * Takes a camera canvas and a throwaway copy of a level, strips the copy down, photographs it or
 * leaves it on show for a while, then destroys the copy and hides the canvas. The waiting is done
 * in routines, so the share calls return before the work is over. IsRecording and IsRecordFinished
 * link the routine that keeps the time with the one that waits. Apart from that, OnUpdate moves
 * microphone samples into a looping clip, between StartMicrophone and StopMicrophone.
 */
#include "services/media_manager.h"

#include "app/app_constants.h"
#include "app/files/file_utilities.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/host.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"

namespace mindloft {
namespace {

// Both nodes are tested, because the routines call this long after they were handed them.
void ClearUp(Ref<Node> canvasGO, Ref<Node> targetLevel) {
  if (targetLevel) targetLevel->Destroy();
  if (canvasGO) canvasGO->SetActive(false);
}

}  // namespace

REGISTER(MediaManager)

void MediaManager::ShareToSocialMedia(Ref<Node> canvasGO, Ref<Node>, Ref<Node> targetLevel) {
  PrepareTargetLevel(*targetLevel);
  Run(C_SharePicture(canvasGO, targetLevel));
}

Routine MediaManager::C_SharePicture(Ref<Node> canvasGO, Ref<Node> targetLevel) {
  try {
    // An error here, such as one from saving the file, is only logged, so that the copy and the
    // canvas are still cleared up below.
    co_await CRCaptureScreenshot(canvasGO->GetInChildren<Camera>(), true);
  } catch (const std::exception& error) {
    Log::Error(error.what());
  }
  ClearUp(canvasGO, targetLevel);
}

void MediaManager::ShareToInstagram(Ref<Node> canvasGO, Ref<Node>, Ref<Node> targetLevel) {
  // The running share will hide the canvas, but knows nothing of this copy.
  if (IsRecording) return targetLevel->Destroy();
  PrepareTargetLevel(*targetLevel);
  // Has to come before the waiting routine, whose loop ends at once while IsRecording is false.
  StartRecording(canvasGO->GetInChildren<Camera>());
  Run(C_AwaitRecording(canvasGO, targetLevel));
}

// Ends with whichever comes first: the time window clearing IsRecording, or a recorder setting
// IsRecordFinished. The latter is reset, or the next share would stop waiting at once.
Routine MediaManager::C_AwaitRecording(Ref<Node> canvasGO, Ref<Node> targetLevel) {
  while (IsRecording && !IsRecordFinished) co_await NextFrame();
  IsRecordFinished = false;
  ClearUp(canvasGO, targetLevel);
}

void MediaManager::StartMicrophone() {
  if (m_listening) return;
  // When the host refuses, nothing has been changed yet, so OnUpdate and StopMicrophone go on
  // doing nothing.
  if (!Host::Current().StartMicrophone(Engine::AudioRate)) return Log::Info("There is no microphone to listen to");
  m_heard = AudioClip::Recording(MicrophoneSeconds);
  m_heardAt = 0;
  m_listening = true;
  if (!microphoneSource) microphoneSource = Owner().GetOrAdd<AudioSource>();
  microphoneSource->SetClip(m_heard);
  microphoneSource->SetLoop(true);
  microphoneSource->Play();
}

void MediaManager::StopMicrophone() {
  // The exchange makes a second stop, or the one from OnDestroy without a start, do nothing.
  if (!std::exchange(m_listening, false)) return;
  Host::Current().StopMicrophone();
  if (microphoneSource) microphoneSource->Stop();
}

void MediaManager::OnUpdate() {
  if (!m_listening) return;
  std::array<int16_t, 4096> samples;
  // Reads until nothing is left, so that more than one buffer's worth does not wait for the next
  // frame. Each write begins where the one before it ended.
  for (size_t count; (count = Host::Current().ReadMicrophone(samples)) > 0;)
    m_heardAt = m_heard.Write(m_heardAt, std::span(samples).first(count));
}

void MediaManager::OnDestroy() {
  StopMicrophone();
  MonoSingleton::OnDestroy();
}

void MediaManager::PrepareTargetLevel(Node& targetLevel) {
  for (const Ref<AudioSource>& source : targetLevel.GetAllInChildren<AudioSource>(Search::All))
    source->SetMute(true);
  for (const Ref<Collider2D>& collider : targetLevel.GetAllInChildren<Collider2D>(Search::All))
    collider->Destroy();
  targetLevel.Walk(
      [](Node& node) {
        if (node.HasTag(AppConstants::Tag94ImageTypeAnswerPanel)) node.Destroy();
      },
      Search::All);
  // Sets the scale instead of multiplying it, so preparing a copy twice does not shrink it twice.
  targetLevel.SetLocalScale(0.8f);
}

// The flag is the enabled state in which the camera is left: true keeps it on.
Routine MediaManager::CRCaptureScreenshot(Ref<Camera> targetCam, bool disableCamAfterSS) {
  co_await Seconds(1);
  auto target = std::make_shared<RenderTexture>(Vec2(videoWidth, videoHeight));
  // The camera draws into a texture of the picture's size for one Render call only, and gets its
  // own target back right after it.
  const std::shared_ptr<RenderTexture> ownTarget = std::exchange(targetCam->targetTexture, target);
  targetCam->SetEnabled(true);
  targetCam->Render();
  targetCam->targetTexture = ownTarget;

  // Reading back waits for the drawing, so that gets a head start.
  co_await NextFrame();
  co_await NextFrame();
  // Gives up this routine's hold on the render texture, instead of keeping it through the waits
  // below.
  const std::shared_ptr<Texture> image = std::exchange(target, {})->ReadBack();
  // Makes every pixel opaque, or places drawn with less alpha would be see-through in the PNG.
  for (Pixel& pixel : image->EditPixels()) pixel.a = 255;

  co_await Seconds(0.5f);
  Log::Info(fmt::format("CapturedScreenshot : {}x{}", image->Width(), image->Height()));
  if (targetCam) targetCam->SetEnabled(disableCamAfterSS);
  FileUtilities::SaveFile(image->EncodePng(), AppConstants::AppDefaultSSPath);
  co_await Seconds(0.1f);
}

void MediaManager::StartRecording(Ref<Camera>) {
  // Removes the video of an earlier recording, so that it cannot be taken for the new one.
  FileUtilities::DeleteFile(AppConstants::AppDefaultVideo);
  Run(C_RecordingWindow());
}

Routine MediaManager::C_RecordingWindow() {
  IsRecording = true;
  co_await Seconds(5);
  // C_AwaitRecording watches this flag, so the wait can end before StopRecording is called.
  IsRecording = false;
  co_await Seconds(0.01f);
  StopRecording();
}

void MediaManager::InstagramShareCallBack(bool success, const std::string& error) {
  Log::Info(success ? "Instagram Share Successfulf" : "Instagram Share Error: " + error);
}

void MediaManager::AddWatermark(Texture& background, const Texture& watermark, int startX, int startY) {
  for (int y = 0; y < watermark.Height(); ++y) {
    for (int x = 0; x < watermark.Width(); ++x) {
      const Color mark = watermark.GetPixel(x, y);
      // The mark's alpha is its share of the result: with alpha 0.25, a background of 0.8 under a
      // mark of 0.4 becomes 0.7.
      background.SetPixel(startX + x, startY + y,
                          Lerp(background.GetPixel(startX + x, startY + y), mark, mark.a));
    }
  }
}

}  // namespace mindloft
