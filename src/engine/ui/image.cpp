/*
 * Turns an image's rectangle into triangles. BuildMesh finds the rectangle to cover, and AddWhole
 * then chooses between nine slices, a single sprite quad and a box made of BoxBuilder's rings. For
 * a partial fill, a straight bar without a sprite is built as a shorter box, while other images
 * are built whole in a temporary buffer and clipped by AddCut.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <numbers>

#include "engine/render/sprite_renderer.h"

namespace mindloft {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr Color LipShade{0.8f, 0.79f, 0.83f, 1};

/// Builds a rounded box from rings of vertices. A ring runs counter-clockwise from the right end of the
/// bottom edge, and edges are made smooth by fading between two rings a pixel apart.
class BoxBuilder {
 public:
  // The number of points grows with the root of the radius in pixels: 16 pixels give 4 * 1.5 = 6
  // steps, so 7 points to a corner and 28 to a ring. There are at least 2, as the angle is divided
  // by one less than their number.
  BoxBuilder(MeshBuffer& mesh, Rect rect, float radius)
      : m_mesh(mesh), m_rect(rect), m_radius(std::min({radius, rect.Size().x / 2, rect.Size().y / 2})) {
    const float steps = std::ceil(std::sqrt(std::max(m_radius, 0.f) / mesh.pixelSize) * 1.5f);
    m_perCorner = 1 + static_cast<int>(std::clamp(steps, 1.f, MaxPerCorner - 1.f));
    for (int i = 0; i < m_perCorner; ++i) {
      const float angle = Pi / 2 * i / (m_perCorner - 1);
      m_arc[i] = {std::sin(angle), -std::cos(angle)};
    }
  }

  /// Returns the ring's first vertex. A ring that `drop`s ends where the box's lower corners begin.
  int Ring(float inset, Color color, float drop = 0) {
    const int first = m_mesh.VertexCount();
    const Vec2 size = m_rect.Size(), centre = m_rect.Center();
    // No ring may pass the centre, or it would turn inside out.
    inset = std::min({inset, size.x / 2, size.y / 2});
    const float radius = std::max(m_radius - inset, 0.f);
    // The centres of the corner arcs, measured from the box's centre. Up to the box's radius they
    // stay put, so bands are evenly wide: 100 across with radius 20 gives 50 - 0 - 20 = 30, and at
    // inset 5 it is 50 - 5 - 15 = 30.
    const Vec2 core = size / 2.f - inset - radius;
    for (const Vec2 side : {Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1)}) {
      for (int i = 0; i < m_perCorner; ++i) {
        Vec2 point = centre + side * core + m_arc[i] * radius;
        // The lower corners move down by the drop, while the upper points are flattened to the
        // height at which the undropped lower corners begin.
        if (drop > 0) point.y = side.y < 0 ? point.y - drop : centre.y - core.y;
        m_mesh.AddVertex({{point, 0}, color, (point - m_rect.min) / size});
        // Four quarter turns bring the directions back to the first corner, ready for the next
        // ring.
        m_arc[i] = {-m_arc[i].y, m_arc[i].x};
      }
    }
    return first;
  }

  void Join(int outer, int inner) { Band(outer, inner, 0, Count()); }
  // With 7 points to a corner, the bottom right has 0 to 6 and the bottom left 21 to 27, so 13
  // steps lead from 21 round to 6. The variant with sides takes one more point at either end, 20
  // and 7.
  void JoinBottoms(int outer, int inner) { Band(outer, inner, 3 * m_perCorner, 2 * m_perCorner - 1); }
  void JoinBottomsAndSides(int outer, int inner) {
    Band(outer, inner, 3 * m_perCorner - 1, 2 * m_perCorner + 1);
  }

  /// In level strips, which draw faster than a fan of slivers.
  void Fill(int ring) {
    // The first and last vertices are the two ends of the bottom edge, and each pair further in is
    // level too, as the ring is symmetrical. A ring of 8 gives 3 strips, or 6 triangles.
    for (int right = ring, left = ring + Count() - 1; right + 1 < left; ++right, --left) {
      m_mesh.AddTriangle(right, right + 1, left - 1);
      m_mesh.AddTriangle(right, left - 1, left);
    }
  }

 private:
  static constexpr int MaxPerCorner = 33;

  int Count() const { return 4 * m_perCorner; }
  void Band(int outer, int inner, int from, int steps) {
    for (int i = from; i < from + steps; ++i) {
      const int here = i % Count(), next = (i + 1) % Count();
      m_mesh.AddTriangle(outer + here, outer + next, inner + next);
      m_mesh.AddTriangle(outer + here, inner + next, inner + here);
    }
  }

  MeshBuffer& m_mesh;
  Rect m_rect;
  float m_radius;
  int m_perCorner;
  /// The directions of the next corner's points; each corner turns them on by a quarter.
  std::array<Vec2, MaxPerCorner> m_arc;
};

void AddBox(MeshBuffer& mesh, const Image& image, Rect rect) {
  const float soft = mesh.pixelSize / 2, lip = std::clamp(image.lip, 0.f, rect.Size().y / 2);
  const Mat4& world = image.Owner().WorldMatrix();
  // The node's x axis has next to no vertical part in the world, so the box's edges are level and
  // plumb.
  const bool upright = std::abs(world[0].y) <= std::abs(world[0].x) * 1e-4f;
  const bool thin = std::min(rect.Size().x, rect.Size().y) < 4 * mesh.pixelSize;
  if (image.radius <= 0 && image.border <= 0 && lip == 0 && upright && !thin) {
    // Hard edges, so that boxes that abut leave no seam.
    mesh.AddRect(rect, image.color);
    return;
  }

  // The face gives up its lowest part to the lip: in a box from 0 to 100 with a lip of 8 the face
  // starts at 8, and the dropped rings reach back down to 0.
  rect.min.y += lip;
  BoxBuilder box(mesh, rect, image.radius);
  const Color edge = image.border > 0 ? image.borderColor : image.color;
  if (lip > 0) {
    const Color shade = edge * LipShade;
    const int lower = box.Ring(soft, shade, lip);
    box.JoinBottomsAndSides(box.Ring(-soft, shade.WithAlpha(0), lip), lower);
    // Fills the space between the lip's lower edge and the face's bottom. The lip is added before
    // the face, so that the face's soft edge blends over it.
    box.JoinBottoms(lower, box.Ring(soft, shade));
  }
  int ring = box.Ring(-soft, edge.WithAlpha(0));
  const auto stepIn = [&](float inset, Color color) {
    const int inner = box.Ring(inset, color);
    box.Join(std::exchange(ring, inner), inner);
  };
  stepIn(soft, edge);
  if (image.border > 0) {
    // With pixels of 1 and a border of 3 the rings lie at -0.5, 0.5, 2.5 and 3.5: each pixel-wide
    // step is a fade, and between them the border is solid. The maximum keeps a border thinner
    // than a pixel from stepping back outwards.
    stepIn(std::max(image.border - soft, soft), edge);
    stepIn(image.border + soft, image.color);
  }
  if (image.color.a > 0) box.Fill(ring);
}

void AddSliced(MeshBuffer& mesh, const Image& image, Rect rect) {
  const Vec2 own = image.sprite.Size(), low(image.slice.x, image.slice.y), high(image.slice.z, image.slice.w);
  const Vec2 room = rect.Size() / glm::max(low + high, 1e-3f);
  // Margins that do not fit shrink together: 20 and 20 in a width of 30 give 0.75, so each takes
  // 15 and the middle vanishes. The texture coordinates stay those of the full margins.
  const float scale = std::min({1.f, room.x, room.y});
  const Vec2 points[] = {rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
  const Vec2 uvs[] = {Vec2(0), low / own, 1.f - high / own, Vec2(1)};
  mesh.UseSprite(image.sprite, own * scale);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      mesh.AddRect({{points[x].x, points[y].y}, {points[x + 1].x, points[y + 1].y}}, image.color,
                   {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}});
    }
  }
}

void AddWhole(MeshBuffer& mesh, const Image& image, Rect rect) {
  // Slices win over a radius, and a sprite shows a border or a lip only if it has a radius as
  // well.
  if (image.sprite && image.slice != Vec4(0)) return AddSliced(mesh, image, rect);
  if (image.sprite) mesh.UseSprite(image.sprite, rect.Size());
  if (image.sprite && image.radius <= 0) return mesh.AddRect(rect, image.color);
  AddBox(mesh, image, rect);
}

/// Copies the part of `whole` that lies on the side of `point` to which all the `normals` lead.
void AddCut(MeshBuffer& mesh, const MeshBuffer& whole, Vec2 point, std::initializer_list<Vec2> normals) {
  // One section is enough, since AddWhole chooses at most one sprite for all it adds.
  mesh.Use(whole.Sections().back());
  std::vector<UiVertex> polygon, kept;
  for (size_t first = 0; first < whole.Indices().size(); first += 3) {
    polygon.clear();
    for (const int index : whole.Indices().subspan(first, 3)) polygon.push_back(whole.Vertices()[index]);
    for (const Vec2 normal : normals) {
      kept.clear();
      for (size_t i = 0; i < polygon.size(); ++i) {
        const UiVertex &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
        const float from = glm::dot(Vec2(a.position) - point, normal),
                    to = glm::dot(Vec2(b.position) - point, normal);
        if (from >= 0) kept.push_back(a);
        if ((from >= 0) == (to >= 0)) continue;
        // The two ends lie on different sides here, so the divisor is not zero. Distances of 3 and
        // -1 give t = 3 / 4.
        const float t = from / (from - to);
        kept.push_back({Lerp(a.position, b.position, t), Lerp(a.color, b.color, t), Lerp(a.uv, b.uv, t)});
      }
      polygon.swap(kept);
    }
    const int start = mesh.VertexCount();
    for (const UiVertex& vertex : polygon) {
      // A triangle cut by straight lines stays convex, so a fan from its first vertex covers it;
      // one that is cut away entirely adds nothing.
      if (const int added = mesh.AddVertex(vertex); added >= start + 2)
        mesh.AddTriangle(start, added - 1, added);
    }
  }
}

}  // namespace

REGISTER(Image)
REGISTER(RawImage)
REGISTER(SpriteRenderer)

Rect Image::DrawnRect() const {
  const Rect rect = Owner().LocalRect();
  if (!sprite || !preserveAspect || slice != Vec4(0)) return rect;
  const Vec2 own = sprite.Size(), room = rect.Size() / own;
  // A sprite of 200 by 100 in a square of 100 has room for 0.5 and 1, so it becomes 100 by 50. It
  // is laid out round the same pivot, which is the local origin.
  const Vec2 size = own * std::min(room.x, room.y), min = -size * Owner().Pivot();
  return {min, min + size};
}

void Image::BuildMesh(MeshBuffer& mesh) {
  Rect rect = DrawnRect();
  const float amount = fill == FillMethod::None ? 1 : fillAmount;
  if (rect.Size().x <= 0 || rect.Size().y <= 0 || amount <= 0) return;
  if (amount >= 1) return AddWhole(mesh, *this, rect);

  const int axis = fill == FillMethod::Vertical;
  const float sign = fillReversed ? -1 : 1;
  const Vec2 end = Lerp(rect.min, rect.max, fillReversed ? 1 - amount : amount);
  if (!sprite && fill != FillMethod::Radial) {
    // A bar keeps its rounded end.
    (fillReversed ? rect.min : rect.max)[axis] = end[axis];
    return AddBox(mesh, *this, rect);
  }

  MeshBuffer whole;
  // A new buffer assumes pixels of 1, which would give the wrong softness and number of corner
  // points.
  whole.pixelSize = mesh.pixelSize;
  AddWhole(whole, *this, rect);
  if (fill != FillMethod::Radial) return AddCut(mesh, whole, end, {axis ? Vec2(0, -sign) : Vec2(-sign, 0)});
  // The second normal points to the side the hand has already swept. At 0.25 clockwise the hand
  // points right and the normal up, which leaves the upper right quarter.
  const Vec2 firstHalf(sign, 0), behindHand(-sign * std::cos(2 * Pi * amount), std::sin(2 * Pi * amount));
  // Cutting by half planes cannot leave more than half a turn, so beyond that the first half is
  // added whole and the hand cuts only the other.
  if (amount > 0.5f) AddCut(mesh, whole, rect.Center(), {firstHalf});
  AddCut(mesh, whole, rect.Center(), {amount > 0.5f ? -firstHalf : firstHalf, behindHand});
}

void RawImage::BuildMesh(MeshBuffer& mesh) {
  if (!texture && !renderTexture) return;
  mesh.Use({.sprite = Sprite(texture), .renderTexture = texture ? nullptr : renderTexture.get()});
  mesh.AddRect(Owner().LocalRect(), color);
}

void SpriteRenderer::BuildMesh(MeshBuffer& mesh) {
  // Without this test the base class would draw a box.
  if (sprite) Image::BuildMesh(mesh);
}

}  // namespace mindloft
