#pragma once

#include <cstdint>

struct SDL_Window;

namespace mindloft {

/// Opens a window whose OpenGL ES 3 context, with depth and stencil, is current from then on. `flags` are
/// SDL's window flags. Null on failure, with the reason in `SDL_GetError`.
SDL_Window* OpenGlWindow(const char* title, int width, int height, uint32_t flags);

}  // namespace mindloft
