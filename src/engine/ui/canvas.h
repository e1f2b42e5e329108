#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace mindloft {

class Camera;

/// `Overlay` lies over everything, centred on the screen with its size and at scale 1, so that world
/// positions are screen pixels. `Camera` has the same local units but hangs before a camera and fills its
/// view. `World` stays where it is put, for every camera that sees its layer.
enum class CanvasMode { Overlay, Camera, World };
ENUM_NAMES(CanvasMode, Overlay, Camera, World)

/// Draws the graphics on and below its node in the order of the tree; disabled, it hides them. A canvas
/// within another takes mode and camera from the outermost.
class Canvas : public Component {
  COMPONENT(Canvas, Component)
  FIELDS(mode, sortingOrder, overrideSorting, camera, planeDistance)

 public:
  /// The nearest canvas on or above `node`, or empty.
  static Ref<Canvas> Of(const Node& node) { return node.GetInParents<Canvas>(); }
  /// The running canvases that sort by themselves, from back to front. A walk down from one of them leaves
  /// out the nodes of any other canvas that is disabled or `SortsByItself`.
  static std::vector<Ref<Canvas>> InDrawingOrder();

  CanvasMode mode = CanvasMode::Overlay;
  /// Higher is in front; among equals, the later in the tree.
  int sortingOrder = 0;
  /// Lets a nested canvas take its own place in the order, free of the masks above it.
  bool overrideSorting = false;
  /// A `Camera` canvas without one is an overlay; a `World` canvas without one is touched through the main
  /// one.
  Ref<Camera> camera;
  /// How far before its camera a `Camera` canvas hangs.
  float planeDistance = 100;

  /// The outermost canvas, which may be this one.
  const Canvas& Root() const;
  bool SortsByItself() const { return overrideSorting || &Root() == this; }
  /// The camera through which the canvas is seen; empty for an overlay.
  Ref<Camera> ViewCamera() const;

  /// The point of the canvas's plane that shows at a screen position.
  Vec3 ScreenToWorld(Vec2 screen) const;
  Vec2 WorldToScreen(Vec3 world) const;
  /// The same point in the local space of `node`.
  Vec2 ScreenToLocal(const Node& node, Vec2 screen) const { return node.ToLocal(ScreenToWorld(screen)); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend void FitCanvases();
  void Fit();
};

/// Gives every outermost overlay and camera canvas its place and size.
void FitCanvases();

}  // namespace mindloft
