#include "engine/render/sprite_cache.h"

#include <algorithm>
#include <utility>

#include "engine/core/time.h"
#include "engine/render/picture.h"

namespace mindloft {
namespace {

constexpr int MaxPixels = 4096;

/// Small pictures get extra pixels, which keeps them sharp between the screen's.
int IdealPixels(int drawn, int most) { return std::min({drawn * 3 / 2, std::max(drawn, 240), most}); }

std::unique_ptr<GpuTexture> CopyOf(const Texture& texture) {
  auto copy = std::make_unique<GpuTexture>(texture.Width(), texture.Height());
  copy->Write(0, texture.Pixels());
  return copy;
}

}  // namespace

const GpuTexture* SpriteCache::Get(const Sprite& sprite, Vec2 drawn, Vec2 atRest, int screen) {
  if (sprite.m_texture) return GetUpload(*sprite.m_texture);
  Picture& picture = *sprite.m_picture;
  if (picture.Bitmap()) return GetUpload(*picture.Bitmap());
  const Vec2 own = picture.Size();
  const int most = std::clamp(screen, 4, MaxPixels);
  const auto longerSide = [own, most](Vec2 size) {
    const float pixels = std::max(size.x / own.x, size.y / own.y) * std::max(own.x, own.y);
    return pixels > 4 ? static_cast<int>(std::min<float>(pixels + 0.5f, most)) : 4;
  };
  return GetDrawing(sprite.m_picture, longerSide(drawn), longerSide(atRest), most);
}

const GpuTexture* SpriteCache::GetDrawing(const std::shared_ptr<Picture>& shared, int drawn, int atRest,
                                          int most) {
  Picture& picture = *shared;
  // A sprite that only breathes, twinkles or settles about the size it rests at is drawn as at that size, so
  // that the copies it gets do not depend on the moment at which it is asked for.
  if (atRest * 7 <= drawn * 8 && drawn * 7 <= atRest * 8) drawn = atRest;
  Drawing& drawing = m_drawings[&picture];
  if (!drawing.picture) drawing.picture = shared;
  if (const long frame = Time::FrameCount(); drawing.frame != frame) {
    drawing.earlierSizes.swap(drawing.sizes);
    drawing.sizes.clear();
    if (drawing.frame != frame - 1) drawing.earlierSizes.clear();
    drawing.frame = frame;
  }
  if (!std::ranges::count(drawing.sizes, drawn)) drawing.sizes.push_back(drawn);
  const bool changing = !drawing.earlierSizes.empty() && !std::ranges::count(drawing.earlierSizes, drawn);

  // While the size changes nearly any copy will do; a steady size gets one that suits it.
  const int ideal = IdealPixels(drawn, most);
  auto found = drawing.copies.lower_bound(ideal * 7 / 8);
  if (changing && found == drawing.copies.end()) found = drawing.copies.lower_bound(drawn * 2 / 3);
  if (found == drawing.copies.end() || (!changing && found->first > drawn * 9 / 4)) {
    const int pixels = changing ? IdealPixels(drawn <= atRest ? atRest : drawn * 4 / 3, most) : ideal;
    const std::optional<Vec2> size = picture.SizeAt(pixels);
    if (!size) return nullptr;
    auto texture = std::make_unique<GpuTexture>(size->x, size->y);
    m_rasters.Add(*texture, [&](int top, int rows) { return picture.Source(*size, top, rows); });
    found = drawing.copies.emplace(pixels, Copy{std::move(texture)}).first;
  }
  found->second.lastFrame = drawing.frame;
  return found->second.texture.get();
}

const GpuTexture* SpriteCache::GetUpload(Texture& texture) {
  Upload& upload = m_uploads[&texture];
  const size_t begin = std::exchange(texture.m_changedBegin, 0), end = std::exchange(texture.m_changedEnd, 0);
  if (!upload.source) {
    upload = {texture, {CopyOf(texture)}};
  } else if (begin < end) {
    const size_t width = texture.Width();
    upload.copy.texture->Write(static_cast<int>(begin),
                               texture.Pixels().subspan(begin * width, (end - begin) * width));
  }
  upload.copy.lastFrame = Time::FrameCount();
  return upload.copy.texture.get();
}

void SpriteCache::Sweep() {
  // No texture goes while a worker may still fill it.
  m_rasters.Finish();
  const long oldest = Time::FrameCount() - KeptFrames;
  size_t freed = 0;
  const auto gone = [&freed](const Copy& copy) {
    freed += static_cast<size_t>(copy.texture->Width()) * copy.texture->Height() * sizeof(Pixel);
    return true;
  };
  std::erase_if(m_uploads, [&](const auto& entry) {
    return (!entry.second.source || entry.second.copy.lastFrame < oldest) && gone(entry.second.copy);
  });
  // A picture that nothing holds but this cache belonged to what has ended, such as the last level: it is
  // let go soon, where one still shown elsewhere is kept in case it comes back.
  const long oldestUnheld = Time::FrameCount() - UnheldFrames;
  for (auto entry = m_drawings.begin(); entry != m_drawings.end();) {
    Drawing& drawing = entry->second;
    const long kept = drawing.picture.use_count() == 1 ? oldestUnheld : oldest;
    std::erase_if(drawing.copies,
                  [&](const auto& copy) { return copy.second.lastFrame < kept && gone(copy.second); });
    entry = drawing.copies.empty() && drawing.frame < kept ? m_drawings.erase(entry) : std::next(entry);
  }
  m_freed.Add(freed);
}

}  // namespace mindloft
