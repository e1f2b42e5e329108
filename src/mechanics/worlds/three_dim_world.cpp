/*
 * Joins a flat panel to a separately instantiated 3D world. The mirror turns a finger's position
 * into a share of the panel and passes it to the world's controller, which scales it to world
 * units; objects on the panel move their counterparts in the world the same way. The cell manager
 * creates the world in OnCreate, directly or through the mirror, and the later calls rely on that.
 * It then listens to the controller's events, and shows, hides, mutes and destroys the world along
 * with itself.
 */
#include "mechanics/worlds/three_dim_world.h"

#include <map>

#include "app/settings.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "mechanics/moves.h"

namespace mindloft {
namespace {

// An index out of range gives null, so callers can pass one that stands for no object.
Ref<Node> EntryOf(const std::vector<Ref<Node>>& nodes, int index) {
  return index >= 0 && index < std::ssize(nodes) ? nodes[index] : nullptr;
}

}  // namespace

REGISTER(ThreeDimWorldControllerBase)
REGISTER(MirrorSelectAndDragController)
REGISTER(ThreeDimWorldBaseCellManager)

void ThreeDimWorldControllerBase::OnFingerDown(Vec2 fingerPosition) {
  IsTouchOn = true;
  TranslateInput(fingerPosition);
}

// Takes a position measured from the panel's centre, where 0.5 is an edge. With limits of {5,
// 7.5}, a finger at (0.2, -0.4) becomes (0.7, 0.1) in the viewport and (2, -6) in the world.
void ThreeDimWorldControllerBase::TranslateInput(Vec2 fingerPosition) {
  ViewportTouchPosition = fingerPosition + 0.5f;
  TranslatedTouchPosition = ViewportLimits * fingerPosition * 2.f;
  IsInputInsideLimits = IsObjectInsideLimits(TranslatedTouchPosition, 1);
}

bool ThreeDimWorldControllerBase::IsObjectInsideLimits(Vec2 objectLocalPosition, float borderScale) const {
  return Rect{-ViewportLimits * borderScale, ViewportLimits * borderScale}.Contains(objectLocalPosition);
}

// Shares TranslateInput with real touches, so afterwards the touch fields describe this position
// and no longer the finger's.
void ThreeDimWorldControllerBase::ReflectPosition(int reflectionObjectIndex, Vec2 newPosition) {
  TranslateInput(newPosition);
  if (const Ref<Node> object = EntryOf(ReflectionObjects, reflectionObjectIndex))
    object->SetLocalPosition(TranslatedTouchPosition);
}

Vec2 ThreeDimWorldControllerBase::GetReflectedPosition(int reflectionObjectIndex) const {
  const Ref<Node> object = EntryOf(ReflectionObjects, reflectionObjectIndex);
  return object ? Vec2(object->LocalPosition()) / (ViewportLimits * 2.f) - 0.5f : Vec2(0);
}

// Must run before the mirror starts or gets a finger, since both use worldController without a
// check.
void MirrorSelectAndDragController::InitializeTheWorld(const Template& threeDimensionalWorldGo) {
  worldInstance = Instantiate(threeDimensionalWorldGo);
  worldController = worldInstance->Get<ThreeDimWorldControllerBase>();
}

void MirrorSelectAndDragController::OnStart() {
  Super::OnStart();
  MeasurePanel();
  ReflectAllPositions();
}

void MirrorSelectAndDragController::MeasurePanel() {
  width = Owner().Size().x;
  height = Owner().Size().y;
  scaledWidth = width * ScaleAdjustment.x;
  scaledHeight = height * ScaleAdjustment.y;
}

// For a panel at (100, 200) that measures 400 by 600 after scaling, a finger at (200, 50) gives
// (0.25, -0.25).
Vec2 MirrorSelectAndDragController::RescaleFingerPosition(const Finger& finger) const {
  return (finger.position - Vec2(Owner().Position())) / Vec2(scaledWidth, scaledHeight);
}

void MirrorSelectAndDragController::HandleFingerDown(const Finger& finger) {
  Super::HandleFingerDown(finger);
  // Again, because a window can be resized while a level runs.
  MeasurePanel();
  worldController->OnFingerDown(RescaleFingerPosition(finger));
}

void MirrorSelectAndDragController::HandleFingerUp(const Finger& finger) {
  Super::HandleFingerUp(finger);
  worldController->OnFingerUp();
}

void MirrorSelectAndDragController::OnUpdate() {
  if (const Finger* finger = CurrentFinger()) worldController->OnFingerDrag(RescaleFingerPosition(*finger));
  ReflectPosition(pickedReflectionObjectIndex);
}

void MirrorSelectAndDragController::ReflectAllPositions() {
  for (int i = 0; i < std::ssize(ReflectionObjects); ++i) ReflectPosition(i);
}

// The same index names an object on the panel and its counterpart in the world, so both lists must
// keep one order. ScaleAdjustment plays no part here; it applies to fingers only.
void MirrorSelectAndDragController::ReflectPosition(int index) {
  if (const Ref<Node> object = EntryOf(ReflectionObjects, index))
    worldController->ReflectPosition(index, Vec2(object->LocalPosition()) / Owner().Size());
}

void MirrorSelectAndDragController::ApplyReflectedPositionOfWorldObject(int reflectionIndex) {
  if (const Ref<Node> object = EntryOf(ReflectionObjects, reflectionIndex))
    object->SetLocalPosition(
        Vec3(worldController->GetReflectedPosition(reflectionIndex) * Owner().Size(), 0));
}

void ThreeDimWorldBaseCellManager::OnCreate() {
  if (worldMirror) mirrorController = worldMirror->Get<MirrorSelectAndDragController>();
  if (mirrorController) mirrorController->InitializeTheWorld(threeDimWorldTemplate);
  worldInstance = mirrorController ? mirrorController->worldInstance : Instantiate(threeDimWorldTemplate);
  KeepWorldPrivate();

  worldController = worldInstance->Get<ThreeDimWorldControllerBase>();
  worldController->OnSuccessDelegate.Add(this, &Self::OnSuccess);
  worldController->OnFailureDelegate.Add(this, &Self::OnFailure);
  worldController->cued.Add(this, [this](const std::string& name) {
    // The name is looked up in a photo copy too, so a wrong one throws there as well, although
    // nothing is played.
    const Ref<Node> node = Owner().Find(name);
    if (!node) throw std::invalid_argument("the level has no cue named '" + name + "'");
    if (!isPhotoCopy) Play(node);
  });
}

// Gives the world render textures of its own, as instances that shared one would draw over each
// other. The map leads from old texture to new: two cameras with the same target still share one
// afterwards. Cameras go first, because the images are matched against the finished map.
void ThreeDimWorldBaseCellManager::KeepWorldPrivate() {
  std::map<std::shared_ptr<RenderTexture>, std::shared_ptr<RenderTexture>> own;
  for (const Ref<Camera>& camera : worldInstance->GetAllInChildren<Camera>(Search::All)) {
    camera->subject = worldInstance;
    if (!camera->targetTexture) continue;
    std::shared_ptr<RenderTexture>& texture = own[camera->targetTexture];
    if (!texture) texture = std::make_shared<RenderTexture>(camera->targetTexture->size);
    camera->targetTexture = texture;
  }
  for (Node* root : {&Owner(), worldInstance.Get()}) {
    for (const Ref<RawImage>& image : root->GetAllInChildren<RawImage>(Search::All)) {
      // Without the test, the lookup would insert an empty entry and blank an image whose texture
      // none of these cameras draws.
      if (own.contains(image->renderTexture)) image->renderTexture = own[image->renderTexture];
    }
  }
}

void ThreeDimWorldBaseCellManager::OnSuccess() {
  payOff ? RunFinale(*this, 0, payOff, payOffSeconds) : ReportSuccess();
}

void ThreeDimWorldBaseCellManager::OnEnable() {
  Super::OnEnable();
  worldInstance->SetActive(true);
  // The event reports only later changes, so the present setting is applied by hand.
  SetWorldSound(Settings::SoundFX());
  Settings::SoundFxEvent().Add(this, &Self::SetWorldSound);
}

void ThreeDimWorldBaseCellManager::OnStart() {
  Super::OnStart();
  Play(firstSfxSource);
}

void ThreeDimWorldBaseCellManager::OnDisable() {
  Super::OnDisable();
  if (worldInstance) worldInstance->SetActive(false);
}

void ThreeDimWorldBaseCellManager::OnDestroy() {
  // The world is instantiated without a parent, so it would not go away with this node.
  if (worldInstance) worldInstance->Destroy();
}

// A photo copy stays silent whatever the setting is.
void ThreeDimWorldBaseCellManager::SetWorldSound(bool enabled) {
  for (const Ref<AudioSource>& source : worldInstance->GetAllInChildren<AudioSource>(Search::All))
    source->SetMute(!enabled || isPhotoCopy);
}

}  // namespace mindloft
