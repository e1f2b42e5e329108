#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/engine.h"

namespace mindloft {

/// Makes the process's windowless OpenGL ES 3 context current, creating it on first use.
bool AcquireOffscreenGraphics();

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

/// Something to draw into, with depth and stencil. Throws when there are no graphics.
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
  int m_width, m_height;
  unsigned m_framebuffer = 0, m_buffers[2] = {};
};

}  // namespace mindloft
