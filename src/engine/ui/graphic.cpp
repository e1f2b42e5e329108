/*
 * Collects one graphic's vertices and triangle indices, and splits the indices into sections that
 * each run up to the start of the next. Use must therefore come before the triangles it is meant
 * for.
 */
#include "engine/ui/graphic.h"

namespace mindloft {

REGISTER(Graphic)

void MeshBuffer::Clear() {
  m_vertices.clear();
  m_indices.clear();
  // One plain section is put back, so that Use has a last one to compare with; it stays behind
  // without triangles if another is chosen first.
  m_sections.assign(1, {});
}

void MeshBuffer::Use(Section section) {
  const Section& last = m_sections.back();
  if (last.sprite == section.sprite && last.spriteSize == section.spriteSize &&
      last.renderTexture == section.renderTexture && last.isField == section.isField) {
    return;
  }
  section.firstIndex = m_indices.size();
  m_sections.push_back(std::move(section));
}

int MeshBuffer::AddVertex(const UiVertex& vertex) {
  m_vertices.push_back(vertex);
  return VertexCount() - 1;
}

void MeshBuffer::AddQuad(const std::array<UiVertex, 4>& corners) {
  const int first = VertexCount();
  m_vertices.insert(m_vertices.end(), corners.begin(), corners.end());
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first + 2, first + 3, first);
}

void MeshBuffer::AddRect(Rect rect, Color color, Rect uv) {
  AddQuad({{{{rect.min, 0}, color, uv.min},
            {{rect.min.x, rect.max.y, 0}, color, {uv.min.x, uv.max.y}},
            {{rect.max, 0}, color, uv.max},
            {{rect.max.x, rect.min.y, 0}, color, {uv.max.x, uv.min.y}}}});
}

}  // namespace mindloft
