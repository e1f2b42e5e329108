/*
 * Opens an SDL window with an OpenGL ES 3 context and fits a frame, the game's screen plus the
 * control strip, into it at one uniform scale. Fit derives the scale, screen size and origin from
 * the window's current size. The viewports, pointer conversion, text field and margins are
 * computed from those values, so Fit has to run after a resize before they are used.
 */
#include "host/desktop/game_window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <stdexcept>
#include <thread>

#include "host/common/gl_window.h"
#include "host/desktop/control_strip.h"

namespace mindloft {
namespace {

constexpr Vec2 SmallestFrame(1080 + ControlStrip::Width, 1920);
/// The screen at 3:4 and at 9:21.
constexpr Vec2 LargestScreen(1440, 2520);
constexpr int MinHeight = 384, FirstHeight = 960;
constexpr Color MarginColor = Color::Hex(0x1D1F3B);

int WidthFor(int height) { return static_cast<int>(height * SmallestFrame.x / SmallestFrame.y); }

// SDL reads hints such as the video driver while it starts, so they are set before SDL_Init.
void OpenDisplay() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Left to itself, SDL would fall back on a driver that shows nothing.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error("there is no display to open a window on");
}

}  // namespace

GameWindow::GameWindow() {
  OpenDisplay();
  // The preset height serves if the display's bounds cannot be read: 960 * 9 / 10 opens a window
  // 864 high. A usable height of 1200 gives 1080, which is clamped to 960.
  SDL_Rect desktop{0, 0, 0, FirstHeight};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const int height = std::clamp(desktop.h * 9 / 10, MinHeight, FirstHeight);
  m_window =
      OpenGlWindow("Mindloft", WidthFor(height), height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!m_window)
    throw std::runtime_error(std::string("cannot open an OpenGL ES 3 window: ") + SDL_GetError());
  SDL_SetWindowMinimumSize(m_window, WidthFor(MinHeight), MinHeight);
  SDL_GL_SetSwapInterval(1);
  SDL_StopTextInput();
  Fit();
}

GameWindow::~GameWindow() {
  SDL_GL_DeleteContext(SDL_GL_GetCurrentContext());
  SDL_DestroyWindow(m_window);
  SDL_Quit();
}

void GameWindow::Fit() {
  glm::ivec2 points, pixels;
  SDL_GetWindowSize(m_window, &points.x, &points.y);
  SDL_GL_GetDrawableSize(m_window, &pixels.x, &pixels.y);
  m_points = glm::max(points, 1);
  m_pixels = glm::max(pixels, 1);
  const Vec2 strip(ControlStrip::Width, 0);
  // The smaller ratio keeps at least 1080 by 1920 game pixels visible beside the strip. With 960
  // pixels of height and width to spare, the scale is 0.5: the screen is 1920 high and at most
  // 1440 wide, and what is left over is split evenly into margins.
  m_scale = std::min(m_pixels.x / SmallestFrame.x, m_pixels.y / SmallestFrame.y);
  m_screen = glm::min(glm::round(m_pixels / m_scale - strip), LargestScreen);
  m_origin = glm::round((m_pixels - (m_screen + strip) * m_scale) / 2.f);
}

Viewport GameWindow::ViewportOf(Vec2 size) const {
  const glm::ivec2 origin = m_origin, pixels = glm::round(size * m_scale);
  return {origin.x, origin.y, pixels.x, pixels.y};
}

Viewport GameWindow::FrameViewport() const { return ViewportOf(m_screen + Vec2(ControlStrip::Width, 0)); }

Vec2 GameWindow::FromFraction(Vec2 fraction) const {
  return (Vec2(fraction.x, 1 - fraction.y) * m_pixels - m_origin) / m_scale;
}

void GameWindow::SetTextInput(bool active, Rect area) const {
  if (!active) return SDL_StopTextInput();
  const Vec2 pointsPerPixel = m_points / m_pixels;
  // The area counts y upwards and SDL downwards, so the top edge is converted here and subtracted
  // from the window's height below.
  const glm::ivec2 topLeft = (m_origin + Vec2(area.min.x, area.max.y) * m_scale) * pointsPerPixel;
  const glm::ivec2 size = area.Size() * m_scale * pointsPerPixel;
  SDL_Rect field{topLeft.x, static_cast<int>(m_points.y) - topLeft.y, size.x, size.y};
  SDL_SetTextInputRect(&field);
  SDL_StartTextInput();
}

void GameWindow::Clear() const {
  if (m_origin == Vec2(0)) return;
  glClearColor(MarginColor.r, MarginColor.g, MarginColor.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

void GameWindow::Present() {
  SDL_GL_SwapWindow(m_window);
  // Not every driver waits in the swap.
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_window), &mode);
  const auto period =
      std::chrono::nanoseconds(std::chrono::seconds(1)) / (mode.refresh_rate > 0 ? mode.refresh_rate : 60);
  // A late frame restarts the schedule from now, instead of letting the following ones rush to
  // catch up.
  m_nextPicture = std::max(m_nextPicture + period, std::chrono::steady_clock::now());
  std::this_thread::sleep_until(m_nextPicture);
}

}  // namespace mindloft
