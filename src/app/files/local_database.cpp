/*
 * Polls every hundredth of a second until changes arrive or the state is no longer online.
 */
#include "app/files/local_database.h"

#include "app/app_manager.h"

namespace mindloft {

Routine WaitForPendingChanges(const bool& pending) {
  while (!pending && AppManager::Instance().State == AppState::ONLINE) co_await Seconds(0.01f);
}

}  // namespace mindloft
