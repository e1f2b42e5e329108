/*
 * Collects a finger's touches into a line and then swaps that line for a solid body. Each kept
 * touch is stored twice: in table units for measuring the next step, and in the scene's space for
 * drawing. Baking reads everything it needs from the line before destroying it, and the line must
 * hold at least one point.
 */
#include "mechanics/worlds/line_baker.h"

#include "engine/content/template.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "mechanics/worlds/mesh_utils.h"

namespace mindloft {

Ref<Node> BakeLine(LineRenderer& line, const Camera& camera, Ref<Node> parent, BodyType bodyType) {
  // The body's origin lies on the line: one far away would cost its spin most of its precision.
  const Vec3 origin = line.positions.front();
  Mesh mesh = line.BakeMesh(camera);
  for (Vec3& vertex : mesh.vertices) vertex -= origin;

  const Ref<Node> shape = Node::Create("MeshControlObject", parent);
  shape->SetPosition(origin);
  shape->Add<Rigidbody2D>()->bodyType = bodyType;
  // Must come before the mesh is moved into the renderer.
  MeshColliderUtils::CreateColliderFromMesh(*shape, mesh);
  const Ref<MeshRenderer> renderer = shape->Add<MeshRenderer>();
  renderer->SetMesh(std::move(mesh));
  renderer->color = line.color;
  renderer->sortingOrder = line.sortingOrder;
  line.Owner().Destroy();
  return shape;
}

REGISTER(LineDrawingWorldController)

void LineDrawingWorldController::StartLine(const Template& lineTemplate) {
  if (currentLine) currentLine->Destroy();
  currentLine = Instantiate(lineTemplate, twoDimWorld);
  currentLine->SetLocalPosition(Vec3(0));
  lineRendererComp = currentLine->Get<LineRenderer>();
  lineRendererComp->width = lineThickness;
  // A tap leaves just these two equal points, which still make a line to bake.
  lineRendererComp->positions.assign(2, TranslateFromWorldSpaceToOurWorld(TranslatedTouchPosition));
  fingerPoints = {TranslatedTouchPosition};
}

void LineDrawingWorldController::OnFingerDrag(Vec2 fingerPosition) {
  Super::OnFingerDrag(fingerPosition);
  if (!currentLine || !IsInputInsideLimits) return;
  // Measured from the last kept touch, so slow moves add up: with a minimum of 0.1, steps of 0.04
  // add a point at the third.
  if (glm::distance(TranslatedTouchPosition, fingerPoints.back()) <= minDrawDistance) return;
  lineRendererComp->positions.push_back(TranslateFromWorldSpaceToOurWorld(TranslatedTouchPosition));
  fingerPoints.push_back(TranslatedTouchPosition);
}

Ref<Node> LineDrawingWorldController::BakeCurrentLine(BodyType bodyType) {
  const Ref<Node> shape = BakeLine(*lineRendererComp, *Owner().GetInChildren<Camera>(), twoDimWorld, bodyType);
  // Baking has destroyed the node, so drags must stop adding points to it until the next line
  // starts.
  currentLine = {};
  return shape;
}

}  // namespace mindloft
