#pragma once

#include <functional>

#include "services/bridge/data_config.h"
#include "services/bridge/mono_singleton.h"

namespace mindloft::Zq {

/// Opens advertisements by placement name, and keeps the game silent while one plays.
class ADManager : public Extend::MonoSingleton<ADManager, ADBase> {
  COMPONENT(ADManager, Component)
  HANDLERS(VideoCallBack, AdClicked)

 public:
  /// Told whether the advertisement was watched to its end. It may run long after its caller is gone, so it
  /// should capture `Ref`s.
  using Callback = std::function<void(bool finished)>;

  /// Makes every placement ready, and every open succeed at once.
  bool sucaiPackage = false;

  bool IsAdReady(Text adName);
  /// Does nothing, and never calls back, when the placement is not ready. With a callback, the game is
  /// muted until the platform answers.
  void OpenAd(Text adName, Callback callBackFun);
  void CloseAd(Text adName);
  /// Whether the platform allows that interstitial at that level.
  bool IsAdBeOpenInLevel(Text adName, int level) { return Platform().IsAdBeOpenInLevel(adName, level); }
  std::string GetAdPositionParam(Text adName, Text param) {
    return Platform().GetAdPositionParam(adName, param);
  }
  bool IsAdTypeExist(Text adName) { return Platform().IsAdTypeExist(adName); }
  int GetVideoLimitOpenNum() { return Platform().GetVideoLimitOpenNum(); }

  // A native advertisement over a node's rectangle, over an area given in the units of a canvas of the size
  // `winSizeW` x `winSizeH`, or over screen pixels. Positions count from the top left corner.
  void OpenNativeAd(const Node& rect, Text adName);
  void OpenAd(Text adName, float width, float height, float x, float y, float winSizeW, float winSizeH);
  void OpenAd(Text adName, int pxWidth, int pxHeight, int pxX, int pxY);
  // The same three, for the platform's other native form.
  void OpenAdYs(const Node& rect, Text adName);
  void OpenAdYs(Text adName, float width, float height, float x, float y, float winSizeW, float winSizeH);
  void OpenYsAd(Text adName, int pxWidth, int pxHeight, int pxX, int pxY);

  /// Adds to what the placement's next answer calls. Throws for an empty callback.
  void AddCallBackFun(Text adName, Callback callBackFun);
  void RegisterAdClickedCallFun(std::function<void(Text adName)> action) { adClickFun = std::move(action); }
  void UnRegisterAdClickedCallFun() { adClickFun = nullptr; }

  /// The platform's answer: the placement, '#', then "true" or "false". Anything else is ignored.
  void VideoCallBack(Text param);
  void AdClicked(Text adName);

 private:
  std::map<std::string, std::vector<Callback>> callFunDt;
  std::function<void(Text)> adClickFun;
};

}  // namespace mindloft::Zq
