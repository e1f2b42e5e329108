#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/engine.h"
#include "engine/render/texture.h"

// All that the engine asks of OpenGL ES. Colours here have premultiplied alpha, and everything needs the
// host's context to be current.
namespace mindloft {

struct GpuVertex {
  /// In clip space.
  Vec4 position;
  Vec2 uv;
  Pixel color;
};

/// An upright box in the pixels of a viewport.
struct RoundedBox {
  Vec2 min{0}, max{0};
  float radius = 0;

  bool operator==(const RoundedBox&) const = default;
};

/// Which pixels may be drawn.
struct Clip {
  /// Only its rectangle counts.
  RoundedBox scissor;
  /// Keeps what is inside this shape or, for a `hole`, outside it.
  std::optional<RoundedBox> shape;
  bool hole = false;
  /// How many stencil masks a pixel must be inside of; negative for any.
  int stencilDepth = -1;

  bool operator==(const Clip&) const = default;
};

struct DrawState {
  /// `BlendOnce` leaves out the pixels that it has already drawn in this list.
  enum class Output { Blend, BlendOnce, Replace, EnterStencil, LeaveStencil };
  enum class Depth { Ignore, Test, TestAndWrite };

  /// 0 for plain colour.
  unsigned texture = 0;
  /// See `MeshBuffer::Section`.
  bool isField = false;
  Clip clip;
  Output output = Output::Blend;
  Depth depth = Depth::Ignore;
  bool cullBack = false;

  bool operator==(const DrawState&) const = default;
};

/// The triangles of one pass, in order. Neighbours of equal state share one draw call.
struct DrawList {
  struct Batch {
    DrawState state;
    size_t firstIndex = 0, count = 0;
  };

  /// Replaces all that the target held.
  std::optional<Color> clear;
  std::vector<GpuVertex> vertices;
  std::vector<unsigned> indices;
  std::vector<Batch> batches;

  /// `triangles` count from `firstVertex`.
  void Add(const DrawState& state, std::span<const int> triangles, size_t firstVertex);
  /// Forgets everything, but keeps the memory.
  void Restart(std::optional<Color> clearTo = {});
};

/// Turns straight alpha into premultiplied alpha; true when every pixel is opaque.
bool Premultiply(std::span<Pixel> pixels);

class GpuTexture {
 public:
  GpuTexture(int width, int height);
  ~GpuTexture();
  GpuTexture(const GpuTexture&) = delete;
  GpuTexture& operator=(const GpuTexture&) = delete;

  unsigned Id() const { return m_id; }
  int Width() const { return m_width; }
  int Height() const { return m_height; }
  /// True until a pixel that is not opaque has been written, or while the pixels are still to come.
  bool IsOpaque() const { return m_opaque; }
  /// Takes whole rows with straight alpha.
  void Write(int firstRow, std::span<const Pixel> pixels);
  /// Keeps the texture from counting as opaque until `WritePremultiplied` has given it every row.
  void ExpectPixels();
  /// Takes whole rows with premultiplied alpha, as `Premultiply` leaves them, and what it said of them.
  void WritePremultiplied(int firstRow, std::span<const Pixel> pixels, bool opaque);

 private:
  unsigned m_id = 0;
  int m_width, m_height;
  bool m_opaque = true;
  /// While pixels are expected: how many rows are still to come, and whether those that came are opaque.
  int m_rowsToCome = 0;
  bool m_opaqueSoFar = true;
};

/// A texture to draw into, with depth and stencil. It starts transparent.
class GpuTarget {
 public:
  GpuTarget(int width, int height);
  ~GpuTarget();

  const GpuTexture& Colors() const { return m_colors; }
  Viewport Area() const { return m_area; }
  /// With straight alpha.
  std::shared_ptr<Texture> Read() const;

 private:
  friend class Gpu;
  GpuTexture m_colors;
  Viewport m_area;
  unsigned m_framebuffer = 0, m_depthStencil = 0;
};

class Gpu {
 public:
  Gpu();
  ~Gpu();
  Gpu(const Gpu&) = delete;
  Gpu& operator=(const Gpu&) = delete;

  /// Compiles the shaders that `list` needs, which may go on while its drawings are still being made.
  void Prepare(const DrawList& list);
  /// Draws into the bound framebuffer.
  void Draw(const DrawList& list, Viewport viewport);
  void Draw(const DrawList& list, const GpuTarget& target);

 private:
  struct Program {
    unsigned id = 0;
    int box = -1, corner = -1;
  };

  Program& ProgramFor(const DrawState& state);
  void UseProgram(const DrawState& state, Viewport viewport);

  unsigned m_vertexArray = 0, m_vertexBuffer = 0, m_indexBuffer = 0;
  /// One for each set of shader features, compiled when first needed.
  std::array<Program, 16> m_programs;
};

}  // namespace mindloft
