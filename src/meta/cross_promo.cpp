/*
 * Sets a promotion's picture, and prepares the sister app's sign, whose impression request goes
 * out on the first start only.
 */
#include "meta/cross_promo.h"

#include "app/app_constants.h"
#include "app/util/utility_extensions.h"
#include "engine/platform/preferences.h"
#include "engine/render/sprite_renderer.h"

namespace mindloft {

REGISTER(CrossPromoControls)
REGISTER(NextAppLinkControls)

void CrossPromoControls::SetImage(Sprite input) { image->SetSprite(std::move(input)); }

void NextAppLinkControls::OnStart() {
  for (const Ref<Node>& decoration : {left, text, right}) {
    if (decoration) decoration->SetActive(false);
  }
  appButton->SetSprite(appIconMindloftRiddle);
  if (Preferences::GetInt(AppConstants::PlayerPrefKeyImpressionTrack) != 0) return;
  RunDetached(UtilityExtensions::GetRequest(AppConstants::PlayStoreMindloftRiddleImpression()));
  // Stored without waiting for the request's result, so a request that fails is not repeated on
  // the next start.
  Preferences::SetInt(AppConstants::PlayerPrefKeyImpressionTrack, 1);
}

}  // namespace mindloft
