/*
 * Runs one window for two offers, told apart by their coin amount: 50 for a video, 150 for the
 * welcome gift. `DisPlay` stores the amount, and payment and closing both go by it. While open,
 * the window holds something back, pushed ads for the video offer or the drawing pen for the gift,
 * and `CloseBrainCoin` releases it.
 */
#include "meta/brain_add_coin_panel.h"

#include "app/ui/tips_panel.h"
#include "engine/localization/localization.h"
#include "engine/platform/preferences.h"
#include "engine/ui/window.h"
#include "meta/map/my_guid_manager.h"
#include "play/game_manager.h"
#include "services/bridge/ad_manager.h"
#include "services/origin_ads_rect.h"

namespace mindloft {
namespace {

struct ScenePanel {
  Ref<BrainAddCoinPanel> panel;
};

/// Shows the toast with the text key `otherwise` when there is no video to watch.
bool RequireVideo(const std::string& otherwise) {
  const bool ready = Zq::ADManager::Instance()->IsAdReady(DataConfig::gift_zeze);
  if (!ready) TipsPanel::Instance().DisPlay(Localization::Translate(otherwise));
  return ready;
}

/// The first component of `node` that is a `className`, by the name that templates give it. The pen of a drawing
/// level is one of the puzzle kinds, which stand above the panels, so the panel knows it by name alone.
Ref<Component> FindByClassName(const Node& node, std::string_view className) {
  for (const auto& component : node.Components()) {
    // Climbs from the component's own type through its bases, so a class derived from `className`
    // matches too.
    for (const TypeInfo* type = &component->Type(); type; type = type->base) {
      if (type->name == className) return component.get();
    }
  }
  return {};
}

}  // namespace

REGISTER(BrainAddCoinPanel)

BrainAddCoinPanel& BrainAddCoinPanel::Instance() { return *PerRun<ScenePanel>().panel; }

void BrainAddCoinPanel::OnCreate() { PerRun<ScenePanel>().panel = this; }

void BrainAddCoinPanel::DisPlay(int coin) {
  AddBrainCoin = coin;
  if (coin == VideoOffer && !RequireVideo("视频加载失败，过会儿再来吧~")) return;
  if (isShow) return;

  isShow = true;
  info1->SetActive(coin == VideoOffer);
  info2->SetActive(coin == WelcomeGift);
  brainAddCoinWindow->Open();
  // Hidden anew for each showing, because the last one left it visible.
  btn_BrainClose->SetActive(false);
  m_closeButtonDelay = After(2, [this] { ShowBrainCloseBtn(); });
  if (coin != VideoOffer) {
    // Closing within this half second cancels the lookup, so the pen is not switched off after the
    // panel has gone.
    m_drawingDelay = After(0.5f, [this] { CheckDrawLineController(); });
  } else if (const Ref<OriginAdsRect> ads = OriginAdsRect::Instance()) {
    ads->EnablePushItem(false);
  }
}

void BrainAddCoinPanel::CheckDrawLineController() {
  const Ref<Node> level = GameManager::Instance().GetPrepareLevelGO();
  if (level) drawLineController = FindByClassName(*level, "DrawLineController");
  if (drawLineController) drawLineController->SetEnabled(false);
}

void BrainAddCoinPanel::ShowBrainCloseBtn() { btn_BrainClose->SetActive(true); }

bool BrainAddCoinPanel::CheckIsFirstAddCoin() {
  // The stored 1 keeps the gift single: `AddBrainAds` pays 150, then calls `CloseBrainCoin`, whose
  // own check finds the 1 and pays nothing.
  if (Preferences::GetInt(WelcomeGiftKey) != 0 || AddBrainCoin != WelcomeGift) return false;
  Preferences::SetInt(WelcomeGiftKey, 1);
  GameManager::Instance().AddUserCoin(WelcomeGift);
  return true;
}

void BrainAddCoinPanel::CloseBrainCoin() {
  // Dismissing the window pays a gift still owed, so the player cannot lose it by closing.
  CheckIsFirstAddCoin();
  brainAddCoinWindow->Close();
  isShow = false;
  m_closeButtonDelay.Cancel();
  m_drawingDelay.Cancel();
  if (AddBrainCoin != VideoOffer) {
    if (drawLineController) drawLineController->SetEnabled(true);
    MyGuidManager::Instance().Display(MyGuidManager::StrokeGuide);
  } else if (const Ref<OriginAdsRect> ads = OriginAdsRect::Instance()) {
    ads->EnablePushItem(true);
  }
}

void BrainAddCoinPanel::AddBrainAds() {
  if (CheckIsFirstAddCoin()) {
    CloseBrainCoin();
    return;
  }
  if (!RequireVideo("广告加载失败啦~~")) return;
  // The callback copies the tag and uses no member, so it does not need the panel to outlive the
  // video.
  Zq::ADManager::Instance()->OpenAd(DataConfig::gift_zeze, [tag = Owner().Tag()](bool finished) {
    if (finished) GameManager::Instance().AddUserCoin(VideoOffer);
    Log::Info(tag + (finished ? "广告打开成功" : "广告打开失败"));
  });
}

}  // namespace mindloft
