/*
 * Builds meshes for the named shapes and reads them from content data. Each shape is put together
 * from grids made by `AddSurface`: boxes from six faces, round shapes from outlines that
 * `AddTurned` sweeps about y, and a quad from one flat grid. Outlines are written for a unit box
 * and scaled while they are turned. Pieces do not share vertices, so edges between them can stay
 * sharp.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <numbers>

namespace mindloft {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr int UsualSides = 24;

struct MeshRecipe {
  RECORD(MeshRecipe)
  FIELDS(shape, size, cells)
  MeshShape shape = MeshShape::Cube;
  Vec3 size{1};
  Vec2 cells{1};
};

struct SurfacePoint {
  Vec3 position, normal;
  Vec2 uv;
};

/// Adds a grid of `at(column, row)`. Seen from the front, columns go right and rows go up.
template <class At>
void AddSurface(Mesh& mesh, int columns, int rows, At at) {
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      const SurfacePoint point = at(column, row);
      // `below` is the same column one row down. In a grid of one cell the last vertex is 3 and
      // `below` is 1, which gives the triangles 0, 2, 3 and 3, 1, 0, both clockwise.
      const int here = static_cast<int>(mesh.vertices.size()), below = here - columns - 1;
      mesh.vertices.push_back(point.position);
      mesh.normals.push_back(Normalized(point.normal));
      mesh.uvs.push_back(point.uv);
      if (row > 0 && column > 0)
        mesh.triangles.insert(mesh.triangles.end(), {below - 1, here - 1, here, here, below, below - 1});
    }
  }
}

// Needs a radius of at most half the shortest side, or the core would turn inside out.
void AddBox(Mesh& mesh, Vec3 size, float radius) {
  const Vec3 half = size / 2.f, core = half - radius;
  const int steps = radius > 0 ? 3 : 1;
  for (const Vec3 face :
       {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 1, 0), Vec3(0, -1, 0), Vec3(0, 0, 1), Vec3(0, 0, -1)}) {
    const Vec3 up = face.y == 0 ? Vec3(0, 1, 0) : Vec3(0, 0, face.y), right = glm::cross(face, up);
    const auto along = [&](Vec3 axis, int step) {
      // With three steps the stops are -half, -core, core and half, so that the middle cell is the
      // flat part and the outer ones bend. With one step they are -half and half.
      return axis * (step % steps == 0 ? half : core) * (step * 2 < steps ? -1.f : 1.f);
    };
    AddSurface(mesh, steps, steps, [&](int column, int row) {
      const Vec3 sharp = face * half + along(right, column) + along(up, row),
                 inner = glm::clamp(sharp, -core, core);
      // A rounded point is pushed out from the nearest point of the core by the radius. Without a
      // radius the two points coincide and give no direction, so the face's own is used.
      const Vec3 normal = radius > 0 ? Normalized(sharp - inner) : face, share = sharp / size;
      return SurfacePoint{inner + normal * radius, normal,
                          Vec2(glm::dot(share, right), glm::dot(share, up)) + 0.5f};
    });
  }
}

/// A point of an outline that is turned about y: x is its distance from that axis.
struct ProfilePoint {
  Vec2 position, normal;
};

/// Turns an outline that runs upwards on the outside, and scales the result. A picture lies on the front and
/// on the back, or on the top and bottom of a `flat` surface.
void AddTurned(Mesh& mesh, Vec3 size, int sides, const std::vector<ProfilePoint>& profile,
               bool flat = false) {
  AddSurface(mesh, sides, static_cast<int>(profile.size()) - 1, [&](int column, int row) {
    // The first and last columns lie at the same place, and column 0 faces -z, towards a camera
    // that looks along +z.
    const float angle = 2 * Pi * column / sides;
    const auto turned = [angle](Vec2 v) { return Vec3(v.x * std::sin(angle), v.y, -v.x * std::cos(angle)); };
    const Vec3 unit = turned(profile[row].position);
    // Normals divide by the size where positions multiply, which keeps them upright on a stretched
    // surface.
    return SurfacePoint{unit * size, turned(profile[row].normal) / size,
                        Vec2(unit.x, flat ? unit.z : unit.y) + 0.5f};
  });
}

/// An arc of an ellipse, counter-clockwise from its lowest point.
std::vector<ProfilePoint> Arc(Vec2 centre, Vec2 radii, float angle, int steps) {
  std::vector<ProfilePoint> profile;
  for (int i = 0; i <= steps; ++i) {
    const Vec2 direction(std::sin(angle * i / steps), -std::cos(angle * i / steps));
    // Dividing by the radii gives the true normal of an ellipse, not the direction from its
    // centre. `AddSurface` brings it to unit length.
    profile.push_back({centre + direction * radii, direction / radii});
  }
  return profile;
}

}  // namespace

Mesh Mesh::Primitive(MeshShape shape, Vec3 size, glm::ivec2 cells) {
  Mesh mesh;
  const int sides = cells.x >= 4 ? cells.x : UsualSides;
  mesh.closed = shape != MeshShape::Quad;
  const std::vector<ProfilePoint> bottom{{{0, -0.5f}, {0, -1}}, {{0.5f, -0.5f}, {0, -1}}};
  switch (shape) {
    case MeshShape::Cube:
      AddBox(mesh, size, 0);
      break;
    case MeshShape::RoundedCube:
      AddBox(mesh, size, 0.18f * std::min({size.x, size.y, size.z}));
      break;
    case MeshShape::Sphere:
      AddTurned(mesh, size, sides, Arc({0, 0}, Vec2(0.5f), Pi, sides / 2));
      break;
    case MeshShape::Cylinder:
      AddTurned(mesh, size, sides, bottom, true);
      // Bottom, wall and top are separate so that each rim has two sets of normals and stays
      // sharp.
      AddTurned(mesh, size, sides, {{{0.5f, -0.5f}, {1, 0}}, {{0.5f, 0.5f}, {1, 0}}});
      AddTurned(mesh, size, sides, {{{0.5f, 0.5f}, {0, 1}}, {{0, 0.5f}, {0, 1}}}, true);
      break;
    case MeshShape::Cone:
      AddTurned(mesh, size, sides, bottom, true);
      // The wall runs by (-0.5, 1) from rim to tip, and (2, 1) is at right angles to that.
      AddTurned(mesh, size, sides, {{{0.5f, -0.5f}, {2, 1}}, {{0, 0.5f}, {2, 1}}});
      break;
    case MeshShape::Torus: {
      // Makes the tube as wide as it is high: a size of 1 by 0.2 gives 0.1, and half the height is
      // 0.1 too. The cap of 0.2 keeps a hole in the middle of a tall torus.
      const float tube = std::min(size.y / size.x / 2, 0.2f);
      AddTurned(mesh, size, sides, Arc({0.5f - tube, 0}, {tube, 0.5f}, 2 * Pi, sides / 2), true);
      break;
    }
    case MeshShape::Quad:
      // Zero cells would divide by zero below.
      cells = glm::max(cells, 1);
      AddSurface(mesh, cells.x, cells.y, [&](int column, int row) {
        const Vec2 uv = Vec2(column, row) / Vec2(cells);
        return SurfacePoint{{(uv - 0.5f) * Vec2(size), 0}, {0, 0, -1}, uv};
      });
      break;
  }
  return mesh;
}

void Mesh::RecalculateNormals() {
  normals.assign(vertices.size(), Vec3(0));
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    // `at` throws for an index out of range, so the unchecked access below is reached with valid
    // ones.
    const Vec3 a = vertices.at(triangles[i]), b = vertices.at(triangles[i + 1]),
               c = vertices.at(triangles[i + 2]);
    // Unit length gives a small triangle as much say as a large one.
    const Vec3 normal = Normalized(glm::cross(Normalized(b - a), Normalized(c - a)));
    for (size_t corner = i; corner < i + 3; ++corner) normals[triangles[corner]] += normal;
  }
  for (Vec3& normal : normals) normal = Normalized(normal);
}

void Read(const Data& data, std::shared_ptr<const Mesh>& mesh, Binder& binder) {
  MeshRecipe recipe;
  if (data.IsMap()) {
    Read(data, recipe, binder);
  } else {
    Read(data, recipe.shape, binder);
  }
  // `AddTurned` divides by the size. A bare shape name keeps the default size of 1 and passes.
  if (std::min({recipe.size.x, recipe.size.y, recipe.size.z}) <= 0) data.Fail("expected a size above 0");
  mesh = std::make_shared<Mesh>(Mesh::Primitive(recipe.shape, recipe.size, recipe.cells));
}

}  // namespace mindloft
