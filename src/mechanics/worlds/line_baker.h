#pragma once

// Lines drawn with a finger in a world, and made solid.

#include <vector>

#include "engine/physics/physics_2d.h"
#include "mechanics/worlds/three_dim_world.h"

namespace mindloft {

class Camera;
class LineRenderer;

/// Turns the line into a shape under `parent`, as `camera` sees it, with a collider traced from its outline
/// and a body of `bodyType`: a falling plank, or a fixed ramp. A line that never left its first point becomes a
/// disc. The line's own node is destroyed; the shape, named "MeshControlObject", is returned.
Ref<Node> BakeLine(LineRenderer& line, const Camera& camera, Ref<Node> parent, BodyType bodyType);

/// A world in which the finger draws one line at a time. Its lines lie in the scene's space, where the middle
/// of the table is (0, -73.4, 60).
class LineDrawingWorldController : public ThreeDimWorldControllerBase {
  COMPONENT(LineDrawingWorldController, ThreeDimWorldControllerBase)

 public:
  /// The parent of the lines and of the shapes that they become.
  Ref<Node> twoDimWorld;
  /// In table units.
  float minDrawDistance = 0.1f, lineThickness = 1;
  Ref<Node> currentLine;
  Ref<LineRenderer> lineRendererComp;
  /// The touches that make up the current line, in table units.
  std::vector<Vec2> fingerPoints;

  static Vec3 TranslateFromWorldSpaceToOurWorld(Vec2 fingerPointInOurWorld) {
    return {fingerPointInOurWorld.x, fingerPointInOurWorld.y - 73.4f, 60};
  }

  /// Follows the finger while it stays within the table.
  void OnFingerDrag(Vec2 fingerPosition) override;

 protected:
  /// Replaces the current line with one from `lineTemplate`, begun where the finger is.
  void StartLine(const Template& lineTemplate);
  /// The current line as a shape of `bodyType`, which the world now owns.
  Ref<Node> BakeCurrentLine(BodyType bodyType);
};

}  // namespace mindloft
