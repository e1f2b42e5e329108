/*
 * Slices the filled area into upright strips at each x where edges begin, end or cross, so that
 * within a strip the edges keep their order from bottom to top. Each strip is divided into filled
 * bands, and a band bounded by the same two edges in neighbouring strips is joined into one
 * stretch. Each stretch then becomes a triangle or a trapezoid. Bands and stretches refer to edges
 * by index, so the list of edges must stay unchanged throughout.
 */
#include "engine/physics/convex_pieces.h"

#include <algorithm>
#include <map>

namespace mindloft {
namespace {

constexpr float Thinnest = 1e-3f;

struct Edge {
  Vec2 left, right;
  size_t path;
  /// 1 where its path runs to the right, -1 where it runs to the left.
  int direction;

  // The division needs left.x < right.x, which SlopingEdges ensures.
  float HeightAt(float x) const { return Lerp(left.y, right.y, (x - left.x) / (right.x - left.x)); }
};

/// The edges below and above a filled stretch, by index.
using Band = std::pair<size_t, size_t>;

// Upright edges are left out, as the edges beside them already give the cuts there.
std::vector<Edge> SlopingEdges(const std::vector<std::vector<Vec2>>& paths) {
  std::vector<Edge> edges;
  for (size_t path = 0; path < paths.size(); ++path) {
    const std::vector<Vec2>& points = paths[path];
    // One coordinate that is not finite drops the whole path. The other paths keep their numbers,
    // which BandsAt uses as indices.
    if (!std::ranges::all_of(points, [](Vec2 point) { return std::isfinite(point.x + point.y); })) continue;
    for (size_t i = 0; i < points.size(); ++i) {
      const Vec2 from = points[i], to = points[(i + 1) % points.size()];
      if (from.x < to.x) edges.push_back({from, to, path, 1});
      if (from.x > to.x) edges.push_back({to, from, path, -1});
    }
  }
  return edges;
}

/// Every x at which an edge begins, ends or crosses another, in order.
std::vector<float> Cuts(const std::vector<Edge>& edges) {
  std::vector<float> cuts;
  for (size_t i = 0; i < edges.size(); ++i) {
    const Edge& edge = edges[i];
    cuts.insert(cuts.end(), {edge.left.x, edge.right.x});
    for (size_t j = 0; j < i; ++j) {
      const float from = std::max(edge.left.x, edges[j].left.x),
                  to = std::min(edge.right.x, edges[j].right.x);
      if (from >= to) continue;
      const float gapFrom = edge.HeightAt(from) - edges[j].HeightAt(from);
      const float gapTo = edge.HeightAt(to) - edges[j].HeightAt(to);
      // Opposite signs mean a crossing: gaps of 1 and -3 put it a quarter of the way along. A
      // meeting at either end needs no cut of its own, since an edge begins or ends there.
      if (gapFrom * gapTo < 0) cuts.push_back(Lerp(from, to, gapFrom / (gapFrom - gapTo)));
    }
  }
  std::ranges::sort(cuts);
  return cuts;
}

// Goes up through the edges at x, counting windings for each path. A point is within a path whose
// count is not 0, and filled if it is within an odd number of paths. With one path from 0 to 4 and
// another from 1 to 3, the bands are 0 to 1 and 3 to 4.
std::vector<Band> BandsAt(float x, const std::vector<Edge>& edges, size_t pathCount) {
  std::vector<std::pair<float, size_t>> met;
  for (size_t i = 0; i < edges.size(); ++i) {
    if (edges[i].left.x <= x && x < edges[i].right.x) met.emplace_back(edges[i].HeightAt(x), i);
  }
  std::ranges::sort(met);

  std::vector<Band> bands;
  std::vector<int> windings(pathCount);
  bool filled = false;
  for (const auto& [height, index] : met) {
    int& winding = windings[edges[index].path];
    const bool wasWithin = winding != 0;
    winding += edges[index].direction;
    if (wasWithin == (winding != 0)) continue;
    filled = !filled;
    if (filled) bands.emplace_back(index, index);
    // Entering sets both edges to the lower one; leaving puts the upper one here.
    bands.back().second = index;
  }
  return bands;
}

}  // namespace

std::vector<std::vector<Vec2>> ConvexPieces(const std::vector<std::vector<Vec2>>& paths) {
  const std::vector<Edge> edges = SlopingEdges(paths);
  const std::vector<float> cuts = Cuts(edges);

  // A band grows to the right for as long as the same two edges bound it.
  struct Stretch {
    Band band;
    float from, to;
  };
  std::vector<Stretch> stretches;
  std::map<Band, size_t> open;
  for (size_t i = 1; i < cuts.size(); ++i) {
    // A skipped strip leaves `open` as it was, so a band that goes on beyond it stays one stretch.
    if (cuts[i] - cuts[i - 1] < Thinnest) continue;
    std::map<Band, size_t> continued;
    for (const Band& band : BandsAt((cuts[i - 1] + cuts[i]) / 2, edges, paths.size())) {
      // A band not open in the strip before gets the index of the stretch pushed next.
      const auto [entry, isNew] = open.try_emplace(band, stretches.size());
      if (isNew) stretches.push_back({band, cuts[i - 1], 0});
      stretches[entry->second].to = cuts[i];
      continued.insert(*entry);
    }
    open = std::move(continued);
  }

  std::vector<std::vector<Vec2>> pieces;
  for (const auto& [band, from, to] : stretches) {
    const Edge &below = edges[band.first], &above = edges[band.second];
    std::vector<Vec2> piece{{from, below.HeightAt(from)}, {to, below.HeightAt(to)}};
    for (const float x : {to, from}) {
      // Where the two edges meet, the upper corner is left out, which makes a triangle. If they
      // meet at both ends, two points remain and the piece is dropped.
      if (above.HeightAt(x) - below.HeightAt(x) >= Thinnest) piece.emplace_back(x, above.HeightAt(x));
    }
    if (piece.size() >= 3) pieces.push_back(std::move(piece));
  }
  return pieces;
}

}  // namespace mindloft
