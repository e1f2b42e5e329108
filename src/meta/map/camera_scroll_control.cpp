/*
 * Scrolls the map's camera by finger, fling and glide, and turns taps into clicks on map objects.
 * Most movement sets `m_targetY`, which OnUpdate follows with easing; a drag or a jump moves the
 * camera and the target together. Each frame fits the view to the screen, reads the finger, moves,
 * and then adds map pages and updates the arrows. SetDefaultPosition has to run before the first
 * update, because it fetches the camera.
 */
#include "meta/map/camera_scroll_control.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/window.h"
#include "meta/map/map_road_controls.h"

namespace mindloft {
namespace {

/// Half the width of the view, and half its height on a 9:16 screen.
constexpr float HalfWidth = 12.7125f, StandardHalfHeight = 22.6f;
/// How far the marker must be beyond the view for an arrow to show.
constexpr float ArrowMargin = 6;
constexpr float GlideSeconds = 0.75f;
// A touch that ends less than this far from its start is a tap, and taps closer together than this
// are ignored.
constexpr float TapPixels = 15, SecondsBetweenTaps = 1;
/// The share of a change in the finger's speed that counts after a sixtieth of a second.
constexpr float SpeedResponse = 0.4f;

/// The share that this frame covers of something that covers `perSixtieth` in a sixtieth of a second.
float ShareOfFrame(float perSixtieth) { return 1 - std::pow(1 - perSixtieth, Time::UnscaledDelta() * 60); }

}  // namespace

REGISTER(MapUpDownPointerControls)
REGISTER(CameraScrollControl)

void MapUpDownPointerControls::ShowCharacter(bool shown) {
  characterPanel->SetOn(shown);
  Get<Collider2D>()->SetEnabled(shown);
}

void MapUpDownPointerControls::SetCharacterImage() {
  spCharacter->SetSprite(MapPointerControl::Instance().GetCurrentSprite());
}

void MapUpDownPointerControls::OnClick() { MapRoadControls::Instance().SetCameraPositionToCharacter(); }

void CameraScrollControl::SetDefaultPosition(Vec3 position) {
  camera = Get<Camera>();
  touchTime = Time::UnscaledNow();
  // Comes before the jump, because the limits depend on the extra reach worked out here.
  ArrangeCameraSize();
  SetCameraPosition(position, false);
}

void CameraScrollControl::ArrangeCameraSize() {
  camera->orthographicSize = HalfWidth / camera->Aspect();
  const float reach = camera->orthographicSize - StandardHalfHeight;
  // Only the change since the last call is applied, so calling this every frame does not push the
  // arrows farther out. At an aspect of 0.5 the half height is 25.425, a reach of 2.825; at 9:16
  // it is 0.
  const Vec3 growth(0, reach - std::exchange(m_extraReach, reach), 0);
  if (growth.y == 0) return;
  Node &top = *upPointer->Owner().Parent(), &bottom = *downPointer->Owner().Parent();
  top.SetLocalPosition(top.LocalPosition() + growth);
  bottom.SetLocalPosition(bottom.LocalPosition() - growth);
  m_targetY = Limited(m_targetY);
}

void CameraScrollControl::SetY(float y) { Owner().SetPosition(Vec2(Owner().Position().x, y)); }

float CameraScrollControl::Limited(float y) const {
  // The lower limit is applied last, so it wins if a very tall view makes the two cross.
  return std::max(minY + m_extraReach, std::min(y, maxY - m_extraReach));
}

void CameraScrollControl::SetCameraPosition(Vec3 position, bool isCheckNewBg) {
  // A running glide would overwrite the new target.
  m_glide.Kill();
  SetY(m_targetY = Limited(position.y));
  if (isCheckNewBg) CheckToAddBg();
}

void CameraScrollControl::TweenCameraToPosition(float y) {
  m_glide.Kill();
  // The glide moves the target, not the camera, so OnUpdate's easing still applies on top.
  m_glide = Animate(this).Value(m_targetY, Limited(y), GlideSeconds, [this](float on) { m_targetY = on; });
}

void CameraScrollControl::OnUpdate() {
  ArrangeCameraSize();
  Inputs();
  // With a share of 0.1, a frame at 60 per second covers 0.1 of the way and one at 30 covers 1 -
  // 0.9 * 0.9 = 0.19, so the pace does not depend on the frame rate.
  SetY(Lerp(Y(), m_targetY, ShareOfFrame(lerp)));
  CheckToAddBg();
}

// A finger still down when the map returns must touch again before it can drag.
void CameraScrollControl::OnDisable() { m_finger = 0; }

void CameraScrollControl::Inputs() {
  const std::span<const Finger> fingers = Input::Fingers();
  if (fingers.empty()) return;
  const Finger& first = fingers.front();
  if (first.phase == FingerPhase::Began && !first.beganOverInterface) StartTouch(first);
  // A touch that began on the interface was never taken up, so it does not move the map.
  if (first.id != m_finger) return;
  if (first.IsDown()) {
    MoveInputs(first);
  } else if (first.phase == FingerPhase::Ended) {
    EndTouch(first);
  }
}

void CameraScrollControl::StartTouch(const Finger& finger) {
  m_finger = finger.id;
  m_speed = 0;
  m_glide.Kill();
}

void CameraScrollControl::MoveInputs(const Finger& finger) {
  // Pixels become world units: with 45.2 units over 2260 pixels, a finger moving up 100 takes the
  // camera down 2, and the map follows the finger.
  const float step = -finger.delta.y * camera->ViewSize().y / camera->PixelSize().y;
  SetY(m_targetY = Limited(Y() + step));
  if (Time::UnscaledDelta() > 0) {
    m_speed = Lerp(m_speed, step / Time::UnscaledDelta(), ShareOfFrame(SpeedResponse));
  }
}

void CameraScrollControl::EndTouch(const Finger& finger) {
  // A speed of 20 with `times` at 15 carries 20 * 15 / 60 = 5 units.
  if (finger.travel >= TapPixels) m_targetY = Limited(Y() + m_speed * times / 60);
  CheckButtonTicks(finger);
}

void CameraScrollControl::CheckButtonTicks(const Finger& finger) {
  if (Time::UnscaledNow() - touchTime < SecondsBetweenTaps) return;
  if (glm::length(finger.Displacement()) >= TapPixels) return;
  // A tap that hits nothing also starts the wait.
  touchTime = Time::UnscaledNow();
  const Ref<Collider2D> hit = Physics2D::OverlapPoint(camera->ScreenToWorld(finger.position),
                                                      Physics2D::Space::World, camera->cullingMask.bits);
  if (!hit) return;
  if (const Ref<MapButtonClickManager> target = hit->Get<MapButtonClickManager>()) target->OnClick();
}

void CameraScrollControl::CheckToAddBg() {
  const float y = Y();
  // A glide can cross several pages in one frame.
  while (y > mapRoadControl->UpThreshold()) mapRoadControl->AddNewBgUp();
  while (y < mapRoadControl->DownThreshold()) {
    // Stops when no page can be added below, or the loop would not end.
    if (!mapRoadControl->AddNewBgDown()) break;
  }
  mapRoadControl->TopObject().SetOn(y > topAnimY - m_extraReach);

  // With a half height of 22.6 and the camera at 40, the up arrow shows for a marker above 68.6
  // and the down arrow for one below 11.4.
  const float reach = camera->orthographicSize + ArrowMargin;
  upPointer->ShowCharacter(m_markerY > y + reach);
  downPointer->ShowCharacter(m_markerY < y - reach);
}

}  // namespace mindloft
