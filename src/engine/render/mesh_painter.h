#pragma once

#include "engine/render/gpu.h"

namespace mindloft {

class Camera;
class LineRenderer;
class MeshRenderer;
class ShadowPlane;
class SpriteCache;
struct Mesh;

/// Lights the meshes that one camera sees, vertex by vertex, and adds them to a draw list.
class MeshPainter {
 public:
  MeshPainter(DrawList& list, Vec2 pixels, SpriteCache& sprites, const Camera& camera);

  /// Whether it is drawn ahead of all sorted things, and hides those behind it.
  static bool IsSolid(const MeshRenderer& renderer);

  void Paint(const MeshRenderer& renderer);
  void Paint(const LineRenderer& line);
  void PaintShadow(const MeshRenderer& caster, const ShadowPlane& plane);

 private:
  /// Adds the mesh in the colour that `colorAt` gives for each vertex's index. Throws for a faulty mesh.
  template <class ColorAt>
  void Add(const Mesh& mesh, const Mat4& world, const DrawState& state, ColorAt colorAt);
  /// About how many pixels the mesh spans.
  float PixelSpan(const Mesh& mesh, const Mat4& world) const;

  DrawList& m_list;
  SpriteCache& m_sprites;
  const Camera& m_camera;
  Mat4 m_viewProjection;
  DrawState m_sortedState;
  Vec3 m_toLight;
  /// The longer side of the target.
  int m_screen;
};

}  // namespace mindloft
