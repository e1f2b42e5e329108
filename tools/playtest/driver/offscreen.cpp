/*
 * Gives the process a hidden OpenGL context and lets the game be drawn into a framebuffer and read
 * back as a picture. The context is shared and counted: each `OffscreenTarget` keeps a
 * `GraphicsHold`, so the context outlasts its buffers. Draw between `Bind` and `Read`; the
 * `Screenshot` that comes back owns its pixels and needs no context.
 */
#include "playtest/driver/offscreen.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>
#include <utility>

#include "engine/core/memory.h"
#include "host/common/gl_window.h"

namespace mindloft {

namespace {

// The window is opened once and kept; only the context goes when `holds` falls to 0, and is made
// again for the next hold.
struct OffscreenGraphics {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  int holds = 0;
};

OffscreenGraphics& Graphics() {
  static OffscreenGraphics graphics;
  return graphics;
}

bool MakeContext(OffscreenGraphics& graphics) {
  if (!graphics.window) {
    // The override priority beats an SDL_VIDEODRIVER variable in the environment, which could
    // otherwise bring up a real display.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL would otherwise catch an interrupt and turn it into a quit event, so Ctrl+C would not
    // end the process.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    graphics.window = OpenGlWindow("", 16, 16, SDL_WINDOW_HIDDEN);
    graphics.context = graphics.window ? SDL_GL_GetCurrentContext() : nullptr;
  } else {
    // `SDL_GL_CreateContext` also makes the new context current, as a hold promises.
    graphics.context = SDL_GL_CreateContext(graphics.window);
  }
  return graphics.context != nullptr;
}

}  // namespace

GraphicsHold::GraphicsHold() {
  OffscreenGraphics& graphics = Graphics();
  // A failed attempt leaves the count alone, and `m_held` then keeps the destructor from lowering
  // it.
  m_held = graphics.holds > 0 || MakeContext(graphics);
  if (m_held) ++graphics.holds;
}

GraphicsHold::~GraphicsHold() {
  OffscreenGraphics& graphics = Graphics();
  // Of two holds, the first to go lowers the count to 1 and returns; the second reaches 0 and
  // deletes the context.
  if (!m_held || --graphics.holds > 0) return;
  SDL_GL_MakeCurrent(graphics.window, nullptr);
  SDL_GL_DeleteContext(std::exchange(graphics.context, nullptr));
  FreedMemory::GiveBack();
}

int LiveTextures() {
  // Names are handed out in rising order, so none lies beyond a new one.
  GLuint probe = 0;
  glGenTextures(1, &probe);
  int live = 0;
  // Stops short of the probe, so that is not counted. A name that was generated but never bound is
  // not yet a texture for `glIsTexture`.
  for (GLuint name = 1; name < probe; ++name) live += glIsTexture(name) == GL_TRUE;
  glDeleteTextures(1, &probe);
  return live;
}

Color Screenshot::At(int x, int y) const {
  // At a width of 540, the pixel (10, 2) starts at byte (2 * 540 + 10) * 4 = 4360.
  const uint8_t* pixel = &pixels.at((static_cast<size_t>(y) * width + x) * 4);
  return Color::Hex(pixel[0] << 16 | pixel[1] << 8 | pixel[2]);
}

void Screenshot::Save(const std::filesystem::path& file) const {
  // A bare file name has no parent path; made absolute, it has the working folder.
  std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
  // The surface borrows the pixels and does not copy them, so they must stay in place until it is
  // freed.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), width,
                                                            height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
  const bool saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!saved) throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
}

OffscreenTarget::OffscreenTarget(int width, int height) : m_width(width), m_height(height) {
  if (!m_graphics.Held()) throw std::runtime_error(std::string("no graphics: ") + SDL_GetError());
  glGenFramebuffers(1, &m_framebuffer);
  glGenRenderbuffers(2, m_buffers);
  Bind();
  const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  attach(m_buffers[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
  attach(m_buffers[1], GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
}

OffscreenTarget::~OffscreenTarget() {
  // Members are destroyed after this body, so `m_graphics` still keeps the context alive for these
  // calls.
  glDeleteFramebuffers(1, &m_framebuffer);
  glDeleteRenderbuffers(2, m_buffers);
}

Viewport OffscreenTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
  return {0, 0, m_width, m_height};
}

Screenshot OffscreenTarget::Read() const {
  const size_t rowBytes = static_cast<size_t>(m_width) * 4;
  Screenshot shot{m_width, m_height, std::vector<uint8_t>(rowBytes * m_height)};
  // Drawing may have left another framebuffer bound, and `glReadPixels` reads from the bound one.
  Bind();
  glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, shot.pixels.data());
  const auto row = [&](int y) { return shot.pixels.begin() + y * rowBytes; };
  // OpenGL delivers the bottom row first. With 5 rows, 0 swaps with 4 and 1 with 3, and row 2
  // stays.
  for (int y = 0; y < m_height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(m_height - 1 - y));
  // Blending can leave other alpha values behind, which would show in the PNG and upset
  // comparisons.
  for (size_t alpha = 3; alpha < shot.pixels.size(); alpha += 4) shot.pixels[alpha] = 255;
  return shot;
}

}  // namespace mindloft
