#pragma once

// A world is a small game with a camera of its own, at the root of the scene. Its level shows it in a mirror
// panel, which also passes the player's fingers on to it.

#include "engine/content/template.h"
#include "mechanics/detectors/single_touch_controller.h"
#include "play/base_cell_manager.h"

namespace mindloft {

class AudioSource;
class TransitionSet;

/// The base of a world's logic; it sits on the root of the world's template. A finger position runs from
/// -0.5 to 0.5 across the panel.
class ThreeDimWorldControllerBase : public Component {
  COMPONENT(ThreeDimWorldControllerBase, Component)
  FIELDS(ReflectionObjects, ViewportLimits, TablePosition, OnSuccessDelegate, OnFailureDelegate)
  HANDLERS(Cue)

 public:
  using OnWorldGameSuccess = Event<>;
  using OnWorldGameFailure = Event<>;

  /// They follow the panel's objects of the same index.
  std::vector<Ref<Node>> ReflectionObjects;
  /// Half the size of the table that the panel shows, in world units.
  Vec2 ViewportLimits{5, 5};
  /// The local z of the table (x) and of the viewer (y).
  Vec2 TablePosition{-20, 0};
  /// The last finger position: from 0 to 1 across the panel, and in table units.
  Vec2 ViewportTouchPosition{0}, TranslatedTouchPosition{0};
  bool IsTouchOn = false, IsInputInsideLimits = false;
  OnWorldGameSuccess OnSuccessDelegate;
  OnWorldGameFailure OnFailureDelegate;
  Event<std::string> cued;

  virtual void OnFingerDown(Vec2 fingerPosition);
  virtual void OnFingerUp() { IsTouchOn = false; }
  virtual void OnFingerDrag(Vec2 fingerPosition) { TranslateInput(fingerPosition); }
  virtual void OnFingerTap(Vec2 fingerPosition) { TranslateInput(fingerPosition); }
  /// 'N', 'E', 'S' or 'W'.
  virtual void OnFingerSwipe(char /*swipeDirection*/) {}

  void TranslateInput(Vec2 fingerPosition);
  /// The border counts as inside.
  bool IsObjectInsideLimits(Vec2 objectLocalPosition, float borderScale) const;
  /// Puts a reflection object where a finger at `newPosition` would touch the table.
  void ReflectPosition(int reflectionObjectIndex, Vec2 newPosition);
  /// Its place in panel sizes, less a half on each axis; zero when there is no such object.
  Vec2 GetReflectedPosition(int reflectionObjectIndex) const;

  /// Has the level play the transitions of its node of that name, so that its cast can answer the world.
  void Cue(const std::string& levelNode) { cued(levelNode); }
};

/// The mirror panel: passes fingers on to the world, and keeps world objects in step with its own.
class MirrorSelectAndDragController : public SingleTouchController {
  COMPONENT(MirrorSelectAndDragController, SingleTouchController)
  FIELDS(ReflectionObjects)
  HANDLERS(ReflectAllPositions, ReflectPosition, ApplyReflectedPositionOfWorldObject, PickReflectionObject,
           DropReflectionObject)

 public:
  /// Children of the panel.
  std::vector<Ref<Node>> ReflectionObjects;
  /// The one that the world follows in every frame; -1 for none.
  int pickedReflectionObjectIndex = -1;
  /// The panel's size in its own units, and in screen pixels.
  float height = 0, width = 0, scaledHeight = 0, scaledWidth = 0;
  Ref<Node> worldInstance;
  Ref<ThreeDimWorldControllerBase> worldController;

  void InitializeTheWorld(const Template& threeDimensionalWorldGo);
  Vec2 RescaleFingerPosition(const Finger& finger) const;

  void ReflectAllPositions();
  void ReflectPosition(int index);
  void ApplyReflectedPositionOfWorldObject(int reflectionIndex);
  void PickReflectionObject(int objectIndex) { pickedReflectionObjectIndex = objectIndex; }
  void DropReflectionObject(int /*objectIndex*/) { pickedReflectionObjectIndex = -1; }

  void OnStart() override;
  void OnUpdate() override;

 protected:
  void HandleFingerDown(const Finger& finger) override;
  void HandleFingerUp(const Finger& finger) override;

 private:
  void MeasurePanel();
};

/// The base of every level that hosts a world. The world exists from the level's `OnCreate` to its
/// `OnDestroy`, rests while the level is hidden, and is muted with it. Its cameras see nothing else and draw
/// for this level alone, so two copies of a level never meet.
class ThreeDimWorldBaseCellManager : public BaseCellManager {
  COMPONENT(ThreeDimWorldBaseCellManager, BaseCellManager)
  FIELDS(firstSfxSource, threeDimWorldTemplate, worldMirror, payOff, payOffSeconds)

 public:
  Ref<AudioSource> firstSfxSource;
  Template threeDimWorldTemplate;
  Ref<Node> worldMirror;
  Ref<Node> worldInstance;
  Ref<ThreeDimWorldControllerBase> worldController;
  /// Empty when the panel only shows the world.
  Ref<MirrorSelectAndDragController> mirrorController;
  /// When set, it plays for that long between the world's win and the level's.
  Ref<TransitionSet> payOff;
  float payOffSeconds = 1.5f;

  /// The world's verdicts.
  virtual void OnSuccess();
  virtual void OnFailure() { ReportFailure(); }

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void KeepWorldPrivate();
  void SetWorldSound(bool enabled);
};

}  // namespace mindloft
