#pragma once

#include "engine/scene/component.h"

namespace mindloft {

class Canvas;
class PushItem;

/// The main scene's advertising: the banner, the native advertisement that replaces it under some panels,
/// and the promotion tile.
class OriginAdsRect : public Component {
  COMPONENT(OriginAdsRect, Component)
  FIELDS(realTrans, pushItemGroup, pushItems)
  HANDLERS(ShowAds, HideAds, EnablePushItem, ShowPushItem, SetCanvasOrder)

 public:
  /// Empty when the scene has none.
  static Ref<OriginAdsRect> Instance();

  /// Swaps the banner for the native advertisement.
  void ShowAds(const std::string& adName = {});
  /// Swaps back.
  void HideAds(const std::string& adName = {});
  /// The tile shows only if the publisher has something to promote.
  void EnablePushItem(bool enable);
  void ShowPushItem() { EnablePushItem(true); }
  void SetCanvasOrder(int order);

  void OnStart() override;
  void OnApplicationFocus(bool focused) override;

 private:
  /// The area of the native advertisement.
  Ref<Node> realTrans;
  Ref<Canvas> pushItemGroup;
  Ref<PushItem> pushItems;
};

}  // namespace mindloft
