#include "app/app_constants.h"
#include "play/game_manager.h"

namespace mindloft {

void GameManager::DodediDizezuzIntro() {
  InstantiateAsync(AppConstants::AddressablesDodediDizezuzIntro, {}, this);
}

}  // namespace mindloft
