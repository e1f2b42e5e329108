#pragma once

namespace mindloft {

class Node;
struct Mesh;

/// Turns the outline of a flat mesh into the paths of a polygon collider. The first outline runs through
/// vertex 0, and each further one through the vertex after the highest so far. One that does not close ends
/// the tracing, and the paths before it stay.
namespace MeshColliderUtils {
/// Adds the collider to the node.
void CreateColliderFromMesh(Node& aTransform, const Mesh& aMesh);
/// Refills the node's collider from the edges that lie exactly in the plane z = `zPosition`.
void UpdateColliderOfMesh(Node& aTransform, const Mesh& aMesh, float zPosition);
}  // namespace MeshColliderUtils

namespace MeshExtensions {
/// Merges vertices that share a grid cell of side `bucketStep` and whose squared distance is below
/// `threshold`. The mesh loses its texture coordinates and gets new normals.
void AutoWeld(Mesh& mesh, float threshold, float bucketStep);
}  // namespace MeshExtensions

}  // namespace mindloft
