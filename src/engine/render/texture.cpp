/*
 * Converts pictures between PNG or JPEG bytes, SDL surfaces and the engine's own pixel rows, and
 * shares render targets by name. SDL stores rows from the top and a texture from the bottom, so
 * both directions flip them. Later writes to a texture go through `EditRows`, which records the
 * changed rows. Failed decoding gives null, while bad sizes, bad rows and failed encoding throw.
 */
#include "engine/render/texture.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <stdexcept>

#include "engine/content/binder.h"
#include "engine/core/per_run.h"
#include "engine/render/surface.h"

namespace mindloft {
namespace {

struct NamedRenderTextures {
  std::map<std::string, std::weak_ptr<RenderTexture>> byName;
};

}  // namespace

std::shared_ptr<Texture> TextureFromSurface(SDL_Surface* decoded) {
  Surface surface(decoded, SDL_FreeSurface);
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    // The conversion reads `decoded` before `reset` frees it. If it fails, the surface becomes
    // null and the next check returns null.
    surface.reset(SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface || surface->w <= 0 || surface->h <= 0) return nullptr;
  auto texture = std::make_shared<Texture>(surface->w, surface->h);
  const auto* row = static_cast<const char*>(surface->pixels);
  for (int y = surface->h - 1; y >= 0; --y, row += surface->pitch) {
    // Surface rows can be padded to `pitch`, so only the texture's width is copied. With three
    // rows, the first goes to y = 2.
    const std::span<Pixel> pixels = texture->EditRows(y, 1);
    std::memcpy(pixels.data(), row, pixels.size_bytes());
  }
  return texture;
}

Pixel Pixel::From(Color color) {
  const auto byte = [](float value) {
    // The comparison sends negative values and NaN to 0. Adding 0.5 rounds, so 0.5 becomes 128 and
    // 1 stays 255.
    return static_cast<uint8_t>(value > 0 ? std::min(value, 1.f) * 255 + 0.5f : 0);
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Texture::Texture(int width, int height, Color fill) : m_width(width), m_height(height) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("a texture needs at least one pixel");
  m_pixels.assign(static_cast<size_t>(width) * height, Pixel::From(fill));
}

std::shared_ptr<Texture> Texture::Decode(std::string_view bytes) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!stream) return nullptr;
  SDL_Surface* decoded = IMG_isPNG(stream)   ? IMG_LoadPNG_RW(stream)
                         : IMG_isJPG(stream) ? IMG_LoadJPG_RW(stream)
                                             : nullptr;
  SDL_RWclose(stream);
  return TextureFromSurface(decoded);
}

std::string Texture::EncodePng() const {
  const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, m_width, m_height, 32, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  if (!surface) throw std::runtime_error(SDL_GetError());
  auto* row = static_cast<char*>(surface->pixels);
  for (int y = m_height - 1; y >= 0; --y, row += surface->pitch) {
    std::memcpy(row, &m_pixels[static_cast<size_t>(y) * m_width], m_width * sizeof(Pixel));
  }

  std::string bytes;
  SDL_RWops stream{};
  stream.hidden.unknown.data1 = &bytes;
  stream.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    return count;
  };
  // The 0 keeps SDL_image from closing the stream, which lives on the stack and has no close
  // function.
  if (IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) throw std::runtime_error(SDL_GetError());
  return bytes;
}

Color Texture::GetPixel(int x, int y) const {
  const size_t row = std::clamp(y, 0, m_height - 1);
  return m_pixels[row * m_width + std::clamp(x, 0, m_width - 1)].ToColor();
}

void Texture::SetPixel(int x, int y, Color color) {
  if (x >= 0 && x < m_width && y >= 0 && y < m_height) EditRows(y, 1)[x] = Pixel::From(color);
}

std::span<Pixel> Texture::EditRows(int first, int count) {
  if (first < 0 || count < 0 || first + count > m_height) throw std::out_of_range("rows outside a texture");
  // Equal ends mean no changes. Otherwise the range grows to cover both edits: row 2 and then row
  // 7 give [2, 8), with the rows between.
  m_changedBegin = m_changedBegin == m_changedEnd ? first : std::min(m_changedBegin, first);
  m_changedEnd = std::max(m_changedEnd, first + count);
  const size_t width = m_width;
  return std::span(m_pixels).subspan(first * width, count * width);
}

std::shared_ptr<RenderTexture> RenderTexture::Named(const std::string& name) {
  // The map holds weak pointers, so a texture lives only as long as its users. After that the name
  // gets a new one of 1024 by 1024.
  std::weak_ptr<RenderTexture>& known = PerRun<NamedRenderTextures>().byName[name];
  std::shared_ptr<RenderTexture> texture = known.lock();
  if (!texture) known = texture = std::make_shared<RenderTexture>(Vec2(1024));
  return texture;
}

void Read(const Data& data, std::shared_ptr<RenderTexture>& texture, Binder& binder) {
  texture = RenderTexture::Named((data.IsMap() ? data["name"] : data).Text());
  // The size belongs to the shared texture, so reading it here changes it for every field of that
  // name.
  if (data.IsMap()) Read(data["size"], texture->size, binder);
}

}  // namespace mindloft
