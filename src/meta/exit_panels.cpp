/*
 * Opens a quit dialog on the back key, preferring the platform's, and shows an advertisement area
 * for as long as the game's own dialog is up.
 */
#include "meta/exit_panels.h"

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "services/bridge/managers.h"
#include "services/origin_ads_rect.h"

namespace mindloft {

REGISTER(ExitsPanel)
REGISTER(ExitPanel)

Ref<ExitsPanel> ExitsPanel::Instance() { return Scene::FindOfType<ExitsPanel>(); }

void ExitsPanel::OnUpdate() {
  if (!Input::BackPressed()) return;
  Zq::PayManager& platform = *Zq::PayManager::Instance();
  if (platform.IsSupportExit()) return platform.OpenExitGame();

  isShow = true;
  bg->SetActive(true);
  panel->SetLocalScale(0);
  Pop(1, 0.4f, Ease::InOutExpo);
  if (const Ref<OriginAdsRect> area = OriginAdsRect::Instance()) area->ShowAds();
}

void ExitsPanel::OnStayClick() {
  isShow = false;
  // The background goes only after the panel has shrunk, so the closing stays visible.
  Pop(0, 0.2f, Ease::OutExpo).Then().SetActive(bg, false);
  if (const Ref<OriginAdsRect> area = OriginAdsRect::Instance()) area->HideAds();
}

void ExitsPanel::OnExitClick() {
  // Closes the dialog and hides the advertisement first, so neither is left up if the game does
  // not end at once.
  OnStayClick();
  Host::Current().Quit();
}

Animation ExitsPanel::Pop(float scale, float seconds, Ease ease) {
  // Stops the earlier pop, so that two animations never drive the panel's scale together.
  m_pop.Kill();
  return m_pop = Animate(*this).RealTime().Scale(panel, scale, seconds, ease);
}

void ExitPanel::SureClick() { Host::Current().Quit(); }

}  // namespace mindloft
