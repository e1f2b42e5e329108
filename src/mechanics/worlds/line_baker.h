#pragma once

// A line drawn in a world, made solid.

#include "engine/physics/physics_2d.h"

namespace mindloft {

class Camera;
class LineRenderer;

/// Turns the line into a shape under `parent`, as `camera` sees it, with a collider traced from its outline
/// and a body of `bodyType`: a falling plank, or a fixed ramp. A line that never left its first point becomes a
/// disc. The line's own node is destroyed; the shape, named "MeshControlObject", is returned.
Ref<Node> BakeLine(LineRenderer& line, const Camera& camera, Ref<Node> parent, BodyType bodyType);

}  // namespace mindloft
