#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace mindloft {

class RenderTexture;

struct UiVertex {
  /// In the local space of the graphic's node.
  Vec3 position{0};
  Color color;
  /// (0, 0) is the sprite's bottom left corner and (1, 1) its top right.
  Vec2 uv{0};
};

/// Gathers the triangles of one graphic. They show their vertices' colours, times the sprite in use.
class MeshBuffer {
 public:
  /// The triangles from `firstIndex` on, and what they show: a sprite, a render texture or neither.
  struct Section {
    size_t firstIndex = 0;
    Sprite sprite;
    Vec2 spriteSize{0};
    const RenderTexture* renderTexture = nullptr;
    /// Shows a sharp, pale-rimmed shape wherever the sprite's alpha is over one half.
    bool isField = false;
  };

  MeshBuffer() { Clear(); }
  void Clear();
  /// What is added from now on shows `sprite`, or plain colour if that is empty. `size` is about how large
  /// the whole sprite appears, in local units, and decides how finely it is drawn.
  void UseSprite(const Sprite& sprite, Vec2 size) { Use({.sprite = sprite, .spriteSize = size}); }
  void Use(Section section);

  /// The corners go round the quad, either way.
  void AddQuad(const std::array<UiVertex, 4>& corners);
  void AddRect(Rect rect, Color color, Rect uv = {{0, 0}, {1, 1}});
  /// Returns the vertex's index.
  int AddVertex(const UiVertex& vertex);
  void AddTriangle(int a, int b, int c) { m_indices.insert(m_indices.end(), {a, b, c}); }

  int VertexCount() const { return static_cast<int>(m_vertices.size()); }
  std::span<const UiVertex> Vertices() const { return m_vertices; }
  std::span<const int> Indices() const { return m_indices; }
  std::span<const Section> Sections() const { return m_sections; }

  /// The local length of one pixel of the picture being drawn, for soft edges.
  float pixelSize = 1;

 private:
  std::vector<UiVertex> m_vertices;
  std::vector<int> m_indices;
  std::vector<Section> m_sections;
};

/// Something flat that is drawn: by the canvas above it, or else by the cameras that see its node's layer.
class Graphic : public Component {
  COMPONENT(Graphic, Component)
  FIELDS(color, raycastTarget, sortingOrder)
  HANDLERS(SetColor, SetAlpha, SetRaycastTarget)

 public:
  Color color;
  /// Whether its rectangle catches touches.
  bool raycastTarget = false;
  /// Only outside a canvas: higher is in front; among equals the nearer, then the later in the tree.
  int sortingOrder = 0;

  void SetColor(Color value) { color = value; }
  void SetAlpha(float alpha) { color.a = alpha; }
  void SetRaycastTarget(bool catches) { raycastTarget = catches; }

  /// Fills an empty buffer, anew for every picture that is drawn, so a change needs no announcing. The
  /// vertices carry `color` themselves; the nodes' opacity is applied afterwards.
  virtual void BuildMesh(MeshBuffer& mesh) = 0;
  /// True when the mesh never leaves the node's rectangle, so that it need not be built while that is unseen.
  virtual bool StaysInRect() const { return false; }
  /// True for a graphic that shows only where the nearest mask above it is not.
  virtual bool InvertsMask() const { return false; }
};

}  // namespace mindloft
