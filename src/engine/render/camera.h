#pragma once

#include <memory>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace mindloft {

struct Ray {
  Vec3 origin{0};
  /// Of unit length.
  Vec3 direction{0, 0, 1};

  Vec3 At(float distance) const { return origin + direction * distance; }
};

/// One bit for each layer. As a field it is a layer's name or a list of them.
struct LayerSet {
  unsigned bits = ~0u;

  bool Has(int layer) const { return bits >> layer & 1; }
};

void Read(const Data& data, LayerSet& layers, Binder& binder);

/// Shows meshes, world canvases and the graphics outside any canvas. It looks along its node's +z, with x to
/// the right and y up, whatever the node's scale. Overlay canvases are drawn over all cameras.
///
/// A screen point is in pixels of the screen or the target texture, a viewport point from 0 to 1, both from
/// the bottom left. Their z is the distance in front of the camera.
class Camera : public Component {
  COMPONENT(Camera, Component)
  FIELDS(orthographic, orthographicSize, fieldOfView, nearClip, farClip, cullingMask, depth, background,
         targetTexture)

 public:
  /// The running camera tagged "MainCamera", or empty.
  static Ref<Camera> Main();

  bool orthographic = true;
  /// Half the height of the view, in world units.
  float orthographicSize = 5;
  /// The vertical angle of a perspective view, in degrees.
  float fieldOfView = 60;
  float nearClip = 0.3f, farClip = 1000;
  LayerSet cullingMask;
  /// When set, it sees only what is on and below this node.
  Ref<Node> subject;
  /// A camera of greater depth draws later.
  float depth = 0;
  /// Painted first; a transparent one keeps what earlier cameras drew.
  Color background{0, 0, 0, 0};
  /// Null for the screen.
  std::shared_ptr<RenderTexture> targetTexture;

  Vec2 PixelSize() const;
  float Aspect() const { return PixelSize().x / PixelSize().y; }
  /// The width and height that it sees at `distance`, in world units.
  Vec2 ViewSize(float distance = 0) const;
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;

  Vec3 ViewportToWorld(Vec2 point, float distance = 0) const;
  Vec3 WorldToViewport(Vec3 world) const;
  Ray ViewportRay(Vec2 point) const;
  Vec3 ScreenToWorld(Vec2 point, float distance = 0) const {
    return ViewportToWorld(point / PixelSize(), distance);
  }
  Vec3 WorldToScreen(Vec3 world) const { return WorldToViewport(world) * Vec3(PixelSize(), 1); }
  Ray ScreenRay(Vec2 point) const { return ViewportRay(point / PixelSize()); }

  /// Draws into the target texture now, at its full size. Does nothing without a target or graphics.
  void Render();
};

}  // namespace mindloft
