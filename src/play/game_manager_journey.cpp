/*
 * Instantiates the intro panel asynchronously and gives it the question that is active when the
 * panel arrives.
 */
#include "app/app_constants.h"
#include "play/game_manager.h"
#include "play/journey_intro.h"

namespace mindloft {

void GameManager::DodediDizezuzIntro() {
  InstantiateAsync(AppConstants::AddressablesDodediDizezuzIntro, {}, this, [this](Ref<Node> intro) {
    if (intro) intro->Get<JourneyIntro>()->SetIntroText(ActiveLevel.LQ);
  });
}

}  // namespace mindloft
