/*
 * Fills the message popup and runs the consent and rating panels from opening to release. Each
 * panel opens its window after it has started, and an answer closes that window and hands the node
 * over for release.
 */
#include "meta/popup_controls.h"

#include "app/app_constants.h"
#include "app/app_manager.h"
#include "app/settings.h"
#include "app/util/utility_extensions.h"
#include "engine/platform/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/window.h"
#include "services/addressable_extensions.h"

namespace mindloft {

REGISTER(PopupControls)
REGISTER(AdConsentControls)
REGISTER(RatePanelControls)

void PopupControls::SetText(const std::string& input) {
  // The two nodes are switched together, so a popup that is given a text does not keep an earlier
  // picture.
  image->Owner().SetActive(false);
  text->Owner().SetActive(true);
  text->SetText(input);
  AppManager::Instance().CheckAndFixRTL(*text, input);
}

void PopupControls::SetImage(Sprite input) {
  text->Owner().SetActive(false);
  image->Owner().SetActive(true);
  image->SetSprite(std::move(input));
}

void AdConsentControls::OnStart() { popupPanel->Open(); }

void AdConsentControls::Answer(bool consent) {
  Settings::SetAdConsent(consent);
  popupPanel->Close();
  AddressableExtensions::ReleaseWithDelay(Owner(), 0);
}

void RatePanelControls::OpenStorePage() {
  const std::string host = AppConstants::StoreHost();
  // Without a host there is no page to open, and the rest of `RateUs` still runs.
  if (host.empty()) return;
  UtilityExtensions::OpenUrl("https://" + host +
                             "/store/apps/details?id=" + AppConstants::BundleIdentifier());
}

void RatePanelControls::OnStart() {
  After(1, [this] { popupPanel->Open(); });
}

void RatePanelControls::RateUs() {
  Preferences::SetInt(AppConstants::PlayerPrefKeyRateUsClicked, 1);
  OpenStorePage();
  ClosePanel();
}

void RatePanelControls::ClosePanel() {
  popupPanel->Close();
  AddressableExtensions::DisableAndReleaseWithDelay(Owner(), 0, 1);
}

}  // namespace mindloft
