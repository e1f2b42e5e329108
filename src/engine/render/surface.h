#pragma once

#include <memory>

struct SDL_Surface;

namespace mindloft {

class Texture;

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

/// Copies and frees what an image decoder returned; null for null.
std::shared_ptr<Texture> TextureFromSurface(SDL_Surface* decoded);

}  // namespace mindloft
