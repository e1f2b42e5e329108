/*
 * Builds the mesh of a line through a growing list of points, and measures that line.
 * `AddNewPoint` also keeps the running length, which the test for a closed circle reads together
 * with the points. `BuildMesh` first lays quads for the segments and caps, then walks them in
 * order: `Join` trims neighbours to meet, and another quad fills what it leaves open.
 */
#include "mechanics/drawing/additive_ui_line_renderer.h"

#include <algorithm>

namespace mindloft {
namespace {

/// In radians, between two segments; a straight line has pi. A sharper bend keeps its corners.
constexpr float MIN_MITER_JOIN = 0.2617994f, MIN_BEVEL_NICE_JOIN = 0.5235988f;
// The message in `BuildMesh` spells this number out, so the two must change together.
constexpr int MaxVertices = 64000;

enum class SegmentType { Start, Middle, End };

/// Right and left of its start, then left and right of its end.
using Quad = std::array<UiVertex, 4>;

/// Where the start cap, the middle and the end cap lie on the sprite.
std::array<Rect, 3> TextureStrips(const Sprite& sprite, Vec4 slice) {
  // Without a sprite the middle is a strip of no width at 0.5, and each cap takes one half.
  Rect inner{{0.5f, 0}, {0.5f, 1}};
  if (sprite) inner = {Vec2(slice.x, slice.y) / sprite.Size(), 1.f - Vec2(slice.z, slice.w) / sprite.Size()};
  return {Rect{{0, 0}, {inner.min.x, 1}}, inner, Rect{{inner.max.x, 0}, {1, 1}}};
}

/// Trims two quads to meet. Returns false when that leaves a gap on the outside of the bend.
bool Join(Quad& a, Quad& b, float thickness, JoinType style) {
  const Vec3 back = a[1].position - a[2].position, ahead = b[2].position - b[1].position;
  const Vec3 backwards = Normalized(back), forwards = Normalized(ahead);
  const float angle = std::acos(std::clamp(glm::dot(backwards, forwards), -1.f, 1.f));
  const bool mitered = style == JoinType::Miter && angle > MIN_MITER_JOIN;
  if (!mitered && angle <= MIN_BEVEL_NICE_JOIN) return false;

  // At a right angle the tangent is 1, so a thickness of 10 trims 5. Both segments must then be
  // longer than 10, or the corners stay where they are.
  const float reach = thickness / (2 * std::tan(angle / 2));
  if (reach >= std::min(glm::length(back), glm::length(ahead)) / 2) return false;

  const bool turnsLeft = glm::cross(backwards, forwards).z < 0;
  const Vec3 shift = backwards * (turnsLeft ? reach : -reach);
  // A bevel moves only the inner corners, the left ones on a left turn, and the caller fills the
  // gap outside. A miter moves both sides to shared corners.
  if (mitered || turnsLeft) b[1].position = a[2].position += shift;
  if (mitered || !turnsLeft) b[0].position = a[3].position -= shift;
  return mitered;
}

}  // namespace

REGISTER(AdditiveUILineRenderer)

void AdditiveUILineRenderer::ResetPoints() {
  DrawingLength = 0;
  m_points.clear();
}

void AdditiveUILineRenderer::AddNewPoint(Vec2 aNewPoint) {
  if (!m_points.empty()) DrawingLength += glm::distance(m_points.back(), aNewPoint);
  m_points.push_back(aNewPoint);
}

bool AdditiveUILineRenderer::IsLineFormsCircle(float maxDistanceOfFinishingPoints) const {
  // The line must be longer than the allowed gap, or a single point, whose two ends coincide,
  // would pass.
  return !m_points.empty() && DrawingLength > maxDistanceOfFinishingPoints &&
         glm::distance(m_points.front(), m_points.back()) <= maxDistanceOfFinishingPoints;
}

Vec2 AdditiveUILineRenderer::GetCenterOfPoints() const {
  Vec2 sum{0};
  for (const Vec2 point : m_points) sum += point;
  return m_points.empty() ? sum : sum / static_cast<float>(m_points.size());
}

float AdditiveUILineRenderer::GetRadius(Vec2 centerPosition) const {
  float sum = 0;
  for (const Vec2 point : m_points) sum += glm::distance(centerPosition, point);
  return m_points.empty() ? sum : sum / static_cast<float>(m_points.size());
}

void AdditiveUILineRenderer::BuildMesh(MeshBuffer& mesh) {
  if (m_points.size() < 2) return;
  const Vec2 scale = relativeSize ? Owner().Size() : Vec2(1);
  const std::array<Rect, 3> strips = TextureStrips(sprite, slice);

  std::vector<Quad> quads;
  // A list takes the points in pairs and skips an odd last one; otherwise neighbours share a
  // point. Five points give two lines or four segments.
  for (size_t i = 0; i + 1 < m_points.size(); i += lineList ? 2 : 1) {
    const Vec2 start = (m_points[i] - Owner().Pivot()) * scale;
    const Vec2 end = (m_points[i + 1] - Owner().Pivot()) * scale;
    const Vec2 along = Normalized(end - start) * lineThickness / 2.f, left(-along.y, along.x);
    const auto add = [&](Vec2 from, Vec2 to, SegmentType type) {
      const Rect uv = strips[static_cast<size_t>(type)];
      quads.push_back({{{Vec3(from - left, 0), color, uv.min},
                        {Vec3(from + left, 0), color, {uv.min.x, uv.max.y}},
                        {Vec3(to + left, 0), color, uv.max},
                        {Vec3(to - left, 0), color, {uv.max.x, uv.min.y}}}});
    };
    if (lineCaps && (lineList || i == 0)) add(start - along, start, SegmentType::Start);
    add(start, end, SegmentType::Middle);
    if (lineCaps && (lineList || i + 2 == m_points.size())) add(end, end + along, SegmentType::End);
  }

  mesh.UseSprite(sprite, Vec2(lineThickness));
  for (size_t i = 0; i < quads.size(); ++i) {
    // `Join` moves the end of this quad and the start of the next, so this one is added only
    // afterwards.
    if (!lineList && i + 1 < quads.size() && !Join(quads[i], quads[i + 1], lineThickness, LineJoins)) {
      mesh.AddQuad({quads[i][2], quads[i][3], quads[i + 1][0], quads[i + 1][1]});
    }
    mesh.AddQuad(quads[i]);
  }
  if (mesh.VertexCount() <= MaxVertices) return;
  Log::Info("Max Verticies size is 64000, current mesh vertcies count is [" +
            std::to_string(mesh.VertexCount()) + "] - Cannot Draw");
  // The points go as well, so that the next build does not make the same mesh again.
  mesh.Clear();
  m_points.clear();
}

}  // namespace mindloft
