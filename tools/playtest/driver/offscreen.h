#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/engine.h"

namespace mindloft {

/// A hold on the process's windowless OpenGL ES 3 context, which it makes current. The first hold makes the
/// context and the last one destroys it, and with it all that the driver keeps for it, as a phone's game loses
/// its context when it ends: a game launched after it starts on a driver that remembers nothing.
class GraphicsHold {
 public:
  GraphicsHold();
  ~GraphicsHold();
  GraphicsHold(const GraphicsHold&) = delete;
  GraphicsHold& operator=(const GraphicsHold&) = delete;

  /// False when there are no graphics to be had.
  bool Held() const { return m_held; }

 private:
  bool m_held;
};

/// The GL textures alive now.
int LiveTextures();

/// An opaque picture of the screen.
struct Screenshot {
  int width = 0, height = 0;
  /// Red, green, blue and alpha, row by row from the top.
  std::vector<uint8_t> pixels;

  /// From the top left corner.
  Color At(int x, int y) const;
  /// Writes a PNG file, making its folder if need be.
  void Save(const std::filesystem::path& file) const;
  bool operator==(const Screenshot&) const = default;
};

/// Something to draw into, with depth and stencil, which holds the graphics while it lasts. Throws when there
/// are none.
class OffscreenTarget {
 public:
  OffscreenTarget(int width, int height);
  ~OffscreenTarget();
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  /// Makes it the bound framebuffer, and returns the whole of it.
  Viewport Bind() const;
  Screenshot Read() const;

 private:
  GraphicsHold m_graphics;
  int m_width, m_height;
  unsigned m_framebuffer = 0, m_buffers[2] = {};
};

}  // namespace mindloft
