#pragma once

#include "engine/animation/animation.h"
#include "meta/map/map_button_click_manager.h"

namespace mindloft {

class Camera;
class MapRoadControls;
class SpriteRenderer;
class Window;
struct Finger;

/// An arrow at the edge of the view that points to the marker while that is out of sight, and leads to it.
class MapUpDownPointerControls : public MapButtonClickManager {
  COMPONENT(MapUpDownPointerControls, MapButtonClickManager)
  FIELDS(spCharacter, characterPanel)
  HANDLERS(SetCharacterImage)

 public:
  /// A hidden arrow takes no taps.
  void ShowCharacter(bool shown);
  /// Takes the marker's picture.
  void SetCharacterImage();

  void OnClick() override;

 private:
  Ref<SpriteRenderer> spCharacter;
  Ref<Window> characterPanel;
};

/// The map's camera. The map sticks to the finger and coasts when it is flung; a tap goes to the
/// `MapButtonClickManager` under it. Heights are world units.
class CameraScrollControl : public Component {
  COMPONENT(CameraScrollControl, Component)
  FIELDS(times, lerp, minY, maxY, topAnimY, upPointer, downPointer, mapRoadControl)

 public:
  /// Fits the view and the limits to the screen and goes to the height of `position`.
  void SetDefaultPosition(Vec3 position);
  /// Jumps to the height of `position`, as far as the limits allow.
  void SetCameraPosition(Vec3 position, bool isCheckNewBg);
  void TweenCameraToPosition(float y);
  /// Tells the arrows the marker's height.
  void SetChracterThreshold(float y) { m_markerY = y; }

  void OnUpdate() override;
  void OnDisable() override;

 private:
  void ArrangeCameraSize();
  float Y() const { return Owner().Position().y; }
  void SetY(float y);
  float Limited(float y) const;

  void Inputs();
  void StartTouch(const Finger& finger);
  void MoveInputs(const Finger& finger);
  void EndTouch(const Finger& finger);
  void CheckButtonTicks(const Finger& finger);
  void CheckToAddBg();

  /// How far a fling carries: the way that the finger would go on in this many sixtieths of a second.
  float times = 15;
  /// The share of the remaining way that the camera covers in a sixtieth of a second.
  float lerp = 0.1f;
  /// The limits, and the height from which the top of the map shows, on a 9:16 screen.
  float minY = 0, maxY = 80, topAnimY = 80;
  Ref<MapUpDownPointerControls> upPointer, downPointer;
  Ref<MapRoadControls> mapRoadControl;

  Ref<Camera> camera;
  /// How much farther the view reaches up and down than on a 9:16 screen.
  float m_extraReach = 0;
  /// The height that the camera moves towards.
  float m_targetY = 0;
  float m_markerY = 0;
  /// The finger that holds the map, or 0, and the speed that it gives the camera, per second.
  int m_finger = 0;
  float m_speed = 0;
  /// Real seconds at the last tap.
  double touchTime = 0;
  Animation m_glide;
};

}  // namespace mindloft
