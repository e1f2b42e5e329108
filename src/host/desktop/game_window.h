#pragma once

#include <chrono>

#include "engine/engine.h"

struct SDL_Window;

namespace mindloft {

/// The window, and where the game's screen and the strip to its right lie in it.
class GameWindow {
 public:
  /// Throws when there is no display, or no OpenGL ES 3 on it.
  GameWindow();
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  /// Follows the window's size. Beyond the shapes that phones and tablets have, it leaves margins.
  void Fit();
  /// In the game's pixels.
  Vec2 ScreenSize() const { return m_screen; }
  Viewport ScreenViewport() const { return ViewportOf(m_screen); }
  /// The screen with the strip.
  Viewport FrameViewport() const;

  /// The screen position of a point in the window's coordinates, and of one given as fractions of them.
  Vec2 FromPoint(Vec2 point) const { return FromFraction(point / m_points); }
  Vec2 FromFraction(Vec2 fraction) const;
  /// Lets an input method put its suggestions next to that area of the screen.
  void SetTextInput(bool active, Rect area) const;

  /// Paints the margins.
  void Clear() const;
  /// Shows what was drawn, and waits for the display's next picture.
  void Present();

 private:
  Viewport ViewportOf(Vec2 size) const;

  SDL_Window* m_window = nullptr;
  /// The window's size in its own coordinates and in pixels, which differ on a dense display.
  Vec2 m_points{1}, m_pixels{1};
  Vec2 m_screen{0};
  /// The screen's bottom left corner in the window's pixels, and how many of them make one of the game's.
  Vec2 m_origin{0};
  float m_scale = 1;
  std::chrono::steady_clock::time_point m_nextPicture;
};

}  // namespace mindloft
