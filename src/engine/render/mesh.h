#pragma once

#include <memory>
#include <vector>

#include "engine/content/reflect.h"

namespace mindloft {

/// Round shapes stand along y. A `Quad` lies in the xy plane and faces a camera that looks along +z.
enum class MeshShape { Cube, RoundedCube, Sphere, Cylinder, Cone, Torus, Quad };
ENUM_NAMES(MeshShape, Cube, RoundedCube, Sphere, Cylinder, Cone, Torus, Quad)

/// Triangles in space. Seen from the front, their corners go round clockwise.
struct Mesh {
  /// A shape about the origin that fills a box of `size`; a torus's tube is `size.y` thick. A quad is divided
  /// into `cells`; a round shape has that many sides, if they are four or more.
  static Mesh Primitive(MeshShape shape, Vec3 size = Vec3(1), glm::ivec2 cells = {1, 1});

  std::vector<Vec3> vertices;
  /// Three vertex indices each.
  std::vector<int> triangles;
  /// One for each vertex, or none.
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  /// True when no back of a triangle can be seen from outside, which halves the drawing.
  bool closed = false;

  /// Gives each vertex the mean direction of the triangles that use it.
  void RecalculateNormals();
};

/// A shape's name, or `{shape: Cube, size: [4, 1, 2]}`, with `cells: [40, 60]` for a quad.
void Read(const Data& data, std::shared_ptr<const Mesh>& mesh, Binder& binder);

}  // namespace mindloft
