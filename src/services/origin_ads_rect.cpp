/*
 * Lets the banner and the native advertisement take turns, and keeps the promotion tile in step
 * with the canvas that holds it. The banner opens at the start, ShowAds replaces it and HideAds
 * brings it back. A change of the application's focus also brings the background music in line
 * with the setting.
 */
#include "services/origin_ads_rect.h"

#include "app/settings.h"
#include "engine/ui/canvas.h"
#include "services/audio_manager.h"
#include "services/bridge/ad_manager.h"
#include "services/bridge/xyx_manager.h"
#include "services/push_item.h"

namespace mindloft {

REGISTER(OriginAdsRect)

Ref<OriginAdsRect> OriginAdsRect::Instance() {
  // What was found is kept. While there is none, each call searches again, so a component that
  // turns up later is still found.
  Ref<OriginAdsRect>& instance = PerRun<Ref<OriginAdsRect>>();
  if (!instance) instance = Scene::FindOfType<OriginAdsRect>(Search::All);
  return instance;
}

void OriginAdsRect::OnStart() {
  Zq::ADManager::Instance()->OpenAd(DataConfig::banner, nullptr);
  // The tile takes itself for visible when it is enabled, whether or not the map has asked for it.
  pushItems->SetVisible(pushItemGroup->IsEnabled());
}

void OriginAdsRect::ShowAds(const std::string&) {
  Zq::ADManager::Instance()->OpenNativeAd(*realTrans, DataConfig::load_msg);
  Zq::ADManager::Instance()->CloseAd(DataConfig::banner);
  Log::Info("ShowAds====");
}

void OriginAdsRect::HideAds(const std::string&) {
  Zq::ADManager::Instance()->CloseAd(DataConfig::load_msg);
  Zq::ADManager::Instance()->OpenAd(DataConfig::banner, nullptr);
  Log::Info("HideAds====");
}

void OriginAdsRect::EnablePushItem(bool enable) {
  Log::Info(fmt::format("EnablePushItem === {}", enable));
  const bool visible =
      enable && Zq::XyxManager::Instance()->IsHaveHotPushItem() && !Zq::ADManager::Instance()->sucaiPackage;
  // The tile is told as well as its canvas, because it plays its video and counts its seconds by
  // its own flag.
  pushItems->SetVisible(visible);
  pushItemGroup->SetEnabled(visible);
}

void OriginAdsRect::SetCanvasOrder(int order) { pushItemGroup->sortingOrder = order; }

void OriginAdsRect::OnApplicationFocus(bool) {
  if (Settings::Music()) {
    AudioManager::Instance().PlayBGMusic(1);
  } else {
    AudioManager::Instance().StopBGMusic();
  }
}

}  // namespace mindloft
