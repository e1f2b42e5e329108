#include "app/app_initializer.h"

#include "app/app_constants.h"
#include "app/app_manager.h"
#include "app/profile_manager.h"
#include "app/util/utility_extensions.h"
#include "engine/localization/localization.h"
#include "engine/platform/preferences.h"
#include "services/bridge/managers.h"
#include "services/notification_manager.h"

namespace mindloft {

REGISTER(AppInitializer)

void AppInitializer::OnStart() {
  // The main scene's files and the texts are read while the game is set up.
  Scene::ReadAhead(AppConstants::MainScene);
  Localization::ReadAhead();
  Zq::TjManager::Instance()->TJCustomEvent("app_loading_show");
  Preferences::SetString(AppConstants::PlayerPrefKeyLastActiveTime, "");
  InitializeGame();
}

void AppInitializer::InitializeGame() {
  AppManager::Instance().Initialize();
  UtilityExtensions::Print(this, "Initializing notification");
  NotificationManager::Instance().Initialize();
  AppManager::Instance().C_MakeLocalizationSetUp();
  // The profile is held even when it cannot be saved, so a full disk need not keep the player at the splash;
  // the profile manager has said why.
  try {
    ProfileManager::Instance().C_LoadUserProfile();
  } catch (const std::exception&) {
  }
  Run(C_EnterGameWhenReady());
}

Routine AppInitializer::C_EnterGameWhenReady() {
  UtilityExtensions::Print(this, "Entering Game");
  Scene::LoadAsync(AppConstants::MainScene);
  co_await Seconds(0.01f);
}

}  // namespace mindloft
