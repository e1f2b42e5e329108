/*
 * Traces the borders of triangle meshes for polygon colliders, and welds vertices that lie close
 * together. Tracing first drops the edges that triangles share, then follows the remaining ones
 * from vertex to vertex until each loop closes. It relies on shared vertex indices: two triangles
 * that meet at duplicate vertices still have a border between them. Welding gives such vertices
 * one index.
 */
#include "mechanics/worlds/mesh_utils.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>

#include "engine/physics/physics_2d.h"
#include "engine/render/mesh.h"

namespace mindloft {
namespace {

/// The successor of each outline vertex. An edge that two triangles share is not on the outline.
std::map<int, int> OutlineSuccessors(const Mesh& mesh, std::optional<float> plane) {
  // Each unshared edge, by its ends in ascending order, with the corner at which it begins.
  std::map<std::pair<int, int>, size_t> edges;
  // The last corner of a triangle wraps to its first: corner 5 pairs with 3, while 3 pairs with 4.
  const auto endsOf = [&](size_t corner) {
    return std::pair(mesh.triangles[corner], mesh.triangles.at(corner % 3 == 2 ? corner - 2 : corner + 1));
  };
  for (size_t corner = 0; corner < mesh.triangles.size(); ++corner) {
    const auto [from, to] = endsOf(corner);
    if (plane && (mesh.vertices.at(from).z != *plane || mesh.vertices.at(to).z != *plane)) continue;
    // Sorting the ends makes 1-2 and 2-1 the same key, so the second triangle at an edge removes
    // it.
    const auto [edge, isNew] = edges.emplace(std::minmax(from, to), corner);
    if (!isNew) edges.erase(edge);
  }
  std::vector<size_t> corners;
  for (const auto& [ends, corner] : edges) corners.push_back(corner);
  // Back to triangle order, because `insert` keeps the first successor when several edges leave
  // one vertex.
  std::ranges::sort(corners);
  std::map<int, int> successors;
  for (const size_t corner : corners) successors.insert(endsOf(corner));
  return successors;
}

std::vector<std::vector<Vec2>> TraceOutlines(const Mesh& mesh, std::optional<float> plane = {}) {
  const std::map<int, int> successors = OutlineSuccessors(mesh, plane);
  std::vector<std::vector<Vec2>> paths;
  // With an outer border over vertices 0 to 3 and a hole over 4 to 7, tracing starts at 0, then at
  // 4, and ends at 8.
  for (int start = 0, highest = 0; successors.contains(start); start = highest + 1) {
    std::vector<Vec2> path;
    int vertex = start;
    do {
      const auto next = successors.find(vertex);
      // The size check stops a walk that circles without returning to its start, such as 0, 1, 2,
      // 1.
      if (next == successors.end() || path.size() == successors.size()) return paths;
      path.emplace_back(mesh.vertices.at(vertex));
      vertex = next->second;
      highest = std::max(highest, vertex);
    } while (vertex != start);
    paths.push_back(std::move(path));
  }
  return paths;
}

}  // namespace

void MeshColliderUtils::CreateColliderFromMesh(Node& aTransform, const Mesh& aMesh) {
  aTransform.Add<PolygonCollider2D>()->SetPaths(TraceOutlines(aMesh));
}

void MeshColliderUtils::UpdateColliderOfMesh(Node& aTransform, const Mesh& aMesh, float zPosition) {
  const double began = Time::Now();
  aTransform.Get<PolygonCollider2D>()->SetPaths(TraceOutlines(aMesh, zPosition));
  Log::Info("Duration: " + std::to_string(Time::Now() - began));
}

void MeshExtensions::AutoWeld(Mesh& mesh, float threshold, float bucketStep) {
  // Written as a negation so that NaN is refused too.
  if (!(bucketStep > 0)) throw std::invalid_argument("welding needs a bucket step above 0");
  Vec3 lowest(std::numeric_limits<float>::max());
  for (const Vec3 vertex : mesh.vertices) lowest = glm::min(lowest, vertex);

  Mesh welded;
  std::map<std::array<float, 3>, std::vector<int>> buckets;
  std::vector<int> newIndices;
  for (const Vec3 vertex : mesh.vertices) {
    const Vec3 cell = glm::floor((vertex - lowest) / bucketStep);
    std::vector<int>& bucket = buckets[{cell.x, cell.y, cell.z}];
    // A vertex is compared with the first one kept, not with an average. The gap is squared, so a
    // threshold of 0.01 means a distance of 0.1, and a threshold of 0 merges nothing.
    auto twin = std::ranges::find_if(bucket, [&](int kept) {
      const Vec3 gap = welded.vertices[kept] - vertex;
      return glm::dot(gap, gap) < threshold;
    });
    if (twin == bucket.end()) {
      // `insert` may reallocate the bucket, so its result replaces the old iterator, which is read
      // below.
      twin = bucket.insert(twin, static_cast<int>(welded.vertices.size()));
      welded.vertices.push_back(vertex);
    }
    newIndices.push_back(*twin);
  }
  // Triangles keep their number and order; one whose corners were merged stays, with a repeated
  // index.
  for (const int index : mesh.triangles) welded.triangles.push_back(newIndices.at(index));
  welded.closed = mesh.closed;
  welded.RecalculateNormals();
  mesh = std::move(welded);
}

}  // namespace mindloft
