/*
 * Opens and closes advertisements through the platform object and routes its later answers back to
 * the callers. Callbacks wait in a map by placement name until an answer for that name takes them
 * out, restores the sound and runs them. Native advertisements take another path: a node's
 * rectangle is measured against its canvas, scaled to screen pixels and passed on, without a
 * readiness check or a callback.
 */
#include "services/bridge/ad_manager.h"

#include "engine/host.h"
#include "engine/ui/canvas.h"
#include "services/bridge/answer.h"
#include "services/bridge/sound.h"

namespace mindloft::Zq {
namespace {

/// An area, from the top left corner of a canvas of the size `window`.
struct CanvasArea {
  Vec2 size{0}, corner{0}, window{0};
};

struct PixelArea {
  int width, height, x, y;
};

/// All zero for a node that is on no canvas.
CanvasArea Measure(const Node& rect) {
  const Node* root = nullptr;
  // Goes on to the top instead of stopping at the first canvas, so the outermost one counts when
  // canvases are nested.
  for (const Node* node = &rect; node; node = node->Parent().Get()) {
    if (node->Get<Canvas>()) root = node;
  }
  if (!root) return {};

  const Rect own = rect.LocalRect(), canvas = root->LocalRect();
  // Both canvas corners are brought into the node's own space, so that they can be compared with
  // its rectangle even if the node is scaled.
  const Vec2 topLeft = rect.ToLocal(root->ToWorld({canvas.min.x, canvas.max.y, 0}));
  const Vec2 bottomRight = rect.ToLocal(root->ToWorld({canvas.max.x, canvas.min.y, 0}));
  // Local y grows upwards but the area counts down from the top, hence the reversed subtraction.
  // With the canvas's top left at (-500, 800), a node with min x -100 and max y 300 gets the
  // corner (400, 500).
  const CanvasArea area{
      own.Size(), {own.min.x - topLeft.x, topLeft.y - own.max.y}, glm::abs(bottomRight - topLeft)};
  Log::Info(fmt::format("width:{} height:{} x:{} y:{} winWidth:{} winHeight:{}", area.size.x, area.size.y,
                        area.corner.x, area.corner.y, area.window.x, area.window.y));
  return area;
}

PixelArea ToPixels(const CanvasArea& area) {
  Log::Info(fmt::format("winSizeW:{} winSizeH:{}", area.window.x, area.window.y));
  const Vec2 screen = Host::Current().ScreenSize();
  // A node on no canvas has a window of zero; the scale is then zero instead of a division by it.
  // On a 1080 x 1920 screen a 540 x 960 window gives a scale of 2, so an area of 100 x 50 becomes
  // 200 x 100 pixels.
  const Vec2 scale = area.window.x > 0 && area.window.y > 0 ? screen / area.window : Vec2(0);
  const glm::ivec2 size = scale * area.size, corner = scale * area.corner;
  Log::Info(
      fmt::format(" w: {}  h:{}  x:{}  y:{}, {},{}", size.x, size.y, corner.x, corner.y, screen.x, screen.y));
  return {size.x, size.y, corner.x, corner.y};
}

std::optional<bool> ParseBool(std::string text) {
  // The cast to unsigned char is needed because tolower is undefined for most negative values,
  // which a plain char may hold.
  for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  if (text != "true" && text != "false") return std::nullopt;
  return text == "true";
}

}  // namespace

REGISTER(ADManager)

bool ADManager::IsAdReady(Text adName) { return sucaiPackage || Platform().IsAdReady(adName); }

void ADManager::OpenAd(Text adName, Callback callBackFun) {
  Log::Info("ADManger OpenAd : " + adName);
  if (sucaiPackage) {
    if (callBackFun) callBackFun(true);
    return;
  }
  if (!IsAdReady(adName)) return;
  // Only an answer that finds a waiting callback turns the sound on again, so without one nothing
  // is muted. Both steps precede the platform call, in case the answer arrives during it.
  if (callBackFun) {
    Extend::Sound::SoundMute();
    AddCallBackFun(adName, std::move(callBackFun));
  }
  Platform().OpenAd(adName);
}

void ADManager::CloseAd(Text adName) {
  Log::Info("ADManger CloseAd : " + adName);
  Platform().CloseAd(adName);
}

void ADManager::OpenNativeAd(const Node& rect, Text adName) {
  const auto [size, corner, window] = Measure(rect);
  OpenAd(adName, size.x, size.y, corner.x, corner.y, window.x, window.y);
}

void ADManager::OpenAd(Text adName, float width, float height, float x, float y, float winSizeW,
                       float winSizeH) {
  const PixelArea px = ToPixels({{width, height}, {x, y}, {winSizeW, winSizeH}});
  OpenAd(adName, px.width, px.height, px.x, px.y);
}

void ADManager::OpenAd(Text adName, int pxWidth, int pxHeight, int pxX, int pxY) {
  Platform().OpenAd(adName, pxWidth, pxHeight, pxX, pxY);
}

void ADManager::OpenAdYs(const Node& rect, Text adName) {
  const auto [size, corner, window] = Measure(rect);
  OpenAdYs(adName, size.x, size.y, corner.x, corner.y, window.x, window.y);
}

void ADManager::OpenAdYs(Text adName, float width, float height, float x, float y, float winSizeW,
                         float winSizeH) {
  const PixelArea px = ToPixels({{width, height}, {x, y}, {winSizeW, winSizeH}});
  OpenYsAd(adName, px.width, px.height, px.x, px.y);
}

void ADManager::OpenYsAd(Text adName, int pxWidth, int pxHeight, int pxX, int pxY) {
  Platform().OpenYsAd(adName, pxWidth, pxHeight, pxX, pxY);
}

void ADManager::AddCallBackFun(Text adName, Callback callBackFun) {
  // An empty function would otherwise fail only later, when the answer calls it.
  if (!callBackFun) throw std::invalid_argument("AddCallBackFun callBackFun is null !");
  callFunDt[adName].push_back(std::move(callBackFun));
}

void ADManager::VideoCallBack(Text param) {
  const std::optional<Answer> answer = Answer::Parse(param);
  const std::optional<bool> finished = answer ? ParseBool(answer->outcome) : std::nullopt;
  // A malformed answer ends here and leaves the waiting callbacks in place.
  if (!finished) return;

  // Taken out first: a callback may open the same placement again.
  const auto pending = callFunDt.extract(answer->subject);
  if (!pending) return;
  // Comes before the callbacks, since one of them may open another advertisement and mute the
  // sound again.
  Extend::Sound::SoundOpen();
  for (const Callback& callback : pending.mapped()) Guarded([&] { callback(*finished); });
}

void ADManager::AdClicked(Text adName) {
  // A copy, since the listener may unregister itself.
  if (const auto listener = adClickFun) listener(adName);
}

}  // namespace mindloft::Zq
