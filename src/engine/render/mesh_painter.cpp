/*
 * Turns mesh renderers, lines and shadows into triangles of a `DrawList`, with transforms and
 * lighting worked out for each vertex on the CPU. The `Paint` and `PaintShadow` methods choose a
 * state and a colour, and all of them end in `Add`, which moves the vertices to clip space. Solid
 * meshes write depth, while everything else only tests it and so depends on the order in which the
 * caller paints.
 */
#include "engine/render/mesh_painter.h"

#include <algorithm>
#include <glm/matrix.hpp>
#include <stdexcept>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/painter.h"
#include "engine/render/sprite_cache.h"

namespace mindloft {
namespace {

/// In a camera's own space.
constexpr Vec3 ToLight{-0.32f, 0.46f, -0.83f};
/// What is left of a colour that faces away from the light.
constexpr Color Shade{0.5f, 0.48f, 0.62f, 1};
/// Keeps a shadow clear of the floor that it lies on, in world units.
constexpr float ShadowLift = 0.02f;

// Unless there is one normal for each vertex, the mesh is drawn in its plain colour, which also
// keeps `Paint` from reading past the normals.
bool IsLit(const MeshRenderer& renderer) {
  return renderer.lit && renderer.mesh && renderer.mesh->normals.size() == renderer.mesh->vertices.size();
}

/// A surface that faces the camera shows its own colour, and one that faces the light is a little paler.
Color Lit(Color color, float facingLight) {
  // This is what a surface facing the camera gets from the light, 0.83. At 0.93 a colour goes a
  // tenth of the way to white, and at -0.5 or less it takes the full `Shade`.
  const float neutral = -ToLight.z;
  if (facingLight > neutral) return Lerp(color, Color{1, 1, 1, color.a}, facingLight - neutral);
  return color * Lerp(Shade, Color{}, std::max(facingLight + 0.5f, 0.f) / (neutral + 0.5f));
}

bool CanCull(const Mesh& mesh, const Mat4& world) {
  // A mirrored node has a negative determinant, which reverses the corners, and culling would then
  // remove the fronts.
  return mesh.closed && glm::determinant(glm::mat3(world)) > 0;
}

}  // namespace

// The light is fixed to the camera and turned into world space here, together with the view
// matrices, so a painter serves one pose of the camera.
MeshPainter::MeshPainter(DrawList& list, Vec2 pixels, SpriteCache& sprites, const Camera& camera)
    : m_list(list),
      m_sprites(sprites),
      m_camera(camera),
      m_viewProjection(camera.ProjectionMatrix() * camera.ViewMatrix()),
      m_sortedState{.clip = {{{0, 0}, pixels}}, .depth = DrawState::Depth::Test},
      m_toLight(camera.Owner().Rotation() * ToLight),
      m_screen(static_cast<int>(std::max(pixels.x, pixels.y))) {}

bool MeshPainter::IsSolid(const MeshRenderer& renderer) {
  return IsLit(renderer) && renderer.color.a * OpacityOf(renderer.Owner()) >= 1;
}

template <class ColorAt>
void MeshPainter::Add(const Mesh& mesh, const Mat4& world, const DrawState& state, ColorAt colorAt) {
  const size_t count = mesh.vertices.size(), first = m_list.vertices.size();
  // Checked before anything is appended, so a throw leaves the list as it was. A negative index
  // turns into a huge `size_t` and fails too.
  if (mesh.triangles.size() % 3 != 0 ||
      std::ranges::any_of(mesh.triangles, [count](size_t i) { return i >= count; })) {
    throw std::out_of_range("a mesh's triangles name vertices that it lacks");
  }
  const Mat4 transform = m_viewProjection * world;
  for (size_t i = 0; i < count; ++i) {
    const Vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : Vec2(0);
    m_list.vertices.push_back({transform * Vec4(mesh.vertices[i], 1), uv, colorAt(i)});
  }
  m_list.Add(state, mesh.triangles, first);
}

float MeshPainter::PixelSpan(const Mesh& mesh, const Mat4& world) const {
  Vec3 extent(0);
  for (const Vec3 vertex : mesh.vertices) extent = glm::max(extent, glm::abs(vertex));
  float longest = 0;
  for (int axis = 0; axis < 3; ++axis)
    longest = std::max(longest, 2 * extent[axis] * glm::length(world[axis]));
  // Holds the distance at the near plane for a mesh that is closer or behind the camera.
  const float distance = std::max(m_camera.WorldToViewport(world[3]).z, m_camera.nearClip);
  // A mesh 2 units long in a view 10 units high fills a fifth of it, so 216 of 1080 pixels.
  return std::min(longest / m_camera.ViewSize(distance).y, 1.f) * m_sortedState.clip.scissor.max.y;
}

void MeshPainter::Paint(const MeshRenderer& renderer) {
  if (!renderer.mesh) return;
  const Mesh& mesh = *renderer.mesh;
  const Mat4& world = renderer.Owner().WorldMatrix();
  // The inverse transpose keeps normals at right angles to the surface when the scale is uneven.
  const glm::mat3 toWorldNormal = glm::transpose(glm::inverse(glm::mat3(world)));
  const float opacity = OpacityOf(renderer.Owner());
  const auto paint = [&, lit = IsLit(renderer)](DrawState state, Color color) {
    state.cullBack = CanCull(mesh, world);
    Add(mesh, world, state, [&](size_t i) {
      return Premultiplied(
          lit ? Lit(color, glm::dot(Normalized(toWorldNormal * mesh.normals[i]), m_toLight)) : color,
          opacity);
    });
  };

  DrawState state = m_sortedState;
  if (IsSolid(renderer)) {
    state.output = DrawState::Output::Replace;
    state.depth = DrawState::Depth::TestAndWrite;
  }
  // A mesh with no alpha of its own can still show its decal.
  if (renderer.color.a > 0) paint(state, renderer.color);
  if (const GpuTexture* decal =
          renderer.decal ? m_sprites.Get(renderer.decal, Vec2(PixelSpan(mesh, world)), {}, m_screen)
                         : nullptr) {
    state = m_sortedState;
    state.texture = decal->Id();
    paint(state, {});
  }
}

void MeshPainter::Paint(const LineRenderer& line) {
  const Pixel color = Premultiplied(line.color, OpacityOf(line.Owner()));
  Add(line.BakeMesh(m_camera), line.useWorldSpace ? Mat4(1) : line.Owner().WorldMatrix(), m_sortedState,
      [color](size_t) { return color; });
}

void MeshPainter::PaintShadow(const MeshRenderer& caster, const ShadowPlane& plane) {
  const Mat4& world = caster.Owner().WorldMatrix();
  Vec3 up = plane.Owner().Rotation() * Vec3(0, 0, 1);
  // `up` has to point to the side that the light is on, whichever way the plane faces.
  if (glm::dot(up, m_toLight) < 0) up = -up;
  const float floor = glm::dot(plane.Owner().Position(), up) + ShadowLift;
  if (!caster.castsShadow || glm::dot(Vec3(world[3]), up) <= floor) return;

  // Slides every point away from the light until it meets the plane.
  const Vec4 slide(m_toLight / std::max(glm::dot(up, m_toLight), 0.1f), 0);
  // Takes from each point `slide` times its height above the floor. With `up` along y and an
  // unturned camera, a point 0.46 above it moves by (0.32, -0.46, 0.83) and lands on it.
  const Mat4 flatten = Mat4(1) - glm::outerProduct(slide, Vec4(up, -floor));
  DrawState state = m_sortedState;
  // A flattened mesh overlaps itself, and plain blending would darken those pixels twice.
  state.output = DrawState::Output::BlendOnce;
  state.cullBack = caster.mesh->closed;
  Add(*caster.mesh, flatten * world, state,
      [color = Premultiplied(plane.color, 1)](size_t) { return color; });
}

}  // namespace mindloft
