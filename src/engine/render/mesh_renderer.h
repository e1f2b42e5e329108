#pragma once

#include <memory>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace mindloft {

class Camera;

/// A mesh, for the cameras that see its node's layer. A lit, opaque mesh is a solid, which hides what is
/// behind it; any other is sorted among the graphics. The light comes from over each camera's left shoulder.
class MeshRenderer : public Component {
  COMPONENT(MeshRenderer, Component)
  FIELDS(mesh, color, decal, lit, castsShadow, sortingOrder)
  HANDLERS(SetColor)

 public:
  /// To change it, copy it and hand the copy to `SetMesh`.
  std::shared_ptr<const Mesh> mesh;
  Color color;
  /// A picture laid over the colour, once on each face of a box.
  Sprite decal;
  /// A mesh without normals is never lit.
  bool lit = true;
  /// Whether a solid darkens the `ShadowPlane`s behind it.
  bool castsShadow = true;
  /// As for a graphic; it means nothing to a solid.
  int sortingOrder = 0;

  void SetMesh(Mesh value) { mesh = std::make_shared<Mesh>(std::move(value)); }
  void SetColor(Color value) { color = value; }
};

/// Catches shadows in its node's xy plane, which should lie on a floor that fills the view.
class ShadowPlane : public Component {
  COMPONENT(ShadowPlane, Component)
  FIELDS(color)

 public:
  Color color = Color::Hex(0x2B2D52, 0.2f);
};

/// A flat ribbon with round ends through points in space, which faces the camera.
class LineRenderer : public Component {
  COMPONENT(LineRenderer, Component)
  FIELDS(positions, width, color, useWorldSpace, sortingOrder)

 public:
  std::vector<Vec3> positions;
  float width = 0.2f;
  Color color;
  /// False takes positions and width in the node's local space.
  bool useWorldSpace = false;
  int sortingOrder = 0;

  /// The ribbon as `camera` sees it, in the space of `positions`: one triangle strip, with every vertex on
  /// its outline. A line that has not left its first point is a disc.
  Mesh BakeMesh(const Camera& camera) const;
};

}  // namespace mindloft
