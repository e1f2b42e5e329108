/*
 * Bakes the camera-facing ribbon and registers three component types. The line's points become
 * crosswise pairs of vertices, each pair joined to the one before it, so the start cap, the points
 * and the end cap have to be added in that order.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>

#include "engine/render/camera.h"

namespace mindloft {

REGISTER(MeshRenderer)
REGISTER(ShadowPlane)
REGISTER(LineRenderer)

Mesh LineRenderer::BakeMesh(const Camera& camera) const {
  const float radius = width / 2;
  Quat facing = camera.Owner().Rotation();
  // Brings the camera's rotation into the node's space, where the positions lie; without this a
  // turned node would tilt its ribbon away from the camera.
  if (!useWorldSpace) facing = glm::inverse(Owner().Rotation()) * facing;
  const Vec3 forward = facing * Vec3(0, 0, 1);
  const auto flat = [forward](Vec3 v) { return v - forward * glm::dot(v, forward); };

  // Points much closer than the width would fold the ribbon over itself.
  std::vector<Vec3> points;
  for (const Vec3 point : positions) {
    if (points.empty() || glm::length(flat(point - points.back())) > radius / 2) points.push_back(point);
  }
  Mesh mesh;
  if (points.empty() || radius <= 0) return mesh;
  const auto heading = [&](size_t segment) {
    if (points.size() == 1) return facing * Vec3(1, 0, 0);
    segment = std::min(segment, points.size() - 2);
    return Normalized(flat(points[segment + 1] - points[segment]));
  };
  const auto addRung = [&](Vec3 centre, Vec3 direction, float halfWidth) {
    const Vec3 left = glm::cross(forward, direction) * halfWidth;
    const int next = static_cast<int>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), {centre - left, centre + left});
    if (next > 0)
      mesh.triangles.insert(mesh.triangles.end(), {next - 2, next - 1, next, next, next - 1, next + 1});
  };
  const auto addCap = [&](Vec3 centre, Vec3 direction, std::initializer_list<float> degrees) {
    for (const float angle : degrees) {
      addRung(centre + direction * radius * std::sin(glm::radians(angle)), direction,
              radius * std::cos(glm::radians(angle)));
    }
  };

  addCap(points.front(), heading(0), {-77, -51, -26});
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec3 in = heading(i > 0 ? i - 1 : 0), between = Normalized(in + heading(i));
    // The cosine of half the bend. A right angle gives 0.71 and so a rung of 1.41 radii to each
    // side, which keeps the ribbon's width; the floor of 0.7 stops sharper bends from growing
    // spikes.
    const float straightness = glm::dot(between, in);
    addRung(points[i], straightness > 0 ? between : in, radius / std::max(straightness, 0.7f));
  }
  addCap(points.back(), heading(points.size()), {26, 51, 77});
  return mesh;
}

}  // namespace mindloft
