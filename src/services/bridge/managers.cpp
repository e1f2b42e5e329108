/*
 * Chooses the exit dialog and completes the account requests: a request stores its callback, and
 * the platform's answer takes it out and calls it.
 */
#include "services/bridge/managers.h"

#include "engine/ui/canvas.h"
#include "services/bridge/answer.h"

namespace mindloft::Zq {

REGISTER(CoreManager)
REGISTER(PayManager)
REGISTER(TjManager)
REGISTER(ToolManager)
REGISTER(SocialManager)

void PayManager::ShowExitPanel() {
  if (IsSupportExit()) return OpenExitGame();
  for (const Ref<Canvas>& canvas : Scene::FindAllOfType<Canvas>(Search::All)) {
    for (const Ref<Node>& child : canvas->Owner().Children()) {
      // Looks at direct children only, and activates a match in every canvas found.
      if (child->Name() == "ExitPanel") child->SetActive(true);
    }
  }
}

void SocialManager::Login(int type, std::function<void(bool)> callback) {
  // Stored before the platform is asked, so that an answer given during the call finds it. A
  // second Login replaces a callback still waiting.
  loginCallFun = std::move(callback);
  Platform().Login(type);
}

void SocialManager::GetUserInfo(int type, std::function<void(bool, Text)> callback) {
  getUserInfoCallFun = std::move(callback);
  Platform().GetUserInfo(type);
}

void SocialManager::LoginCallBack(Text result) {
  // Emptied before the callback runs, so the callback may start another Login and a repeated
  // answer does nothing.
  if (loginCallFun) std::exchange(loginCallFun, {})(result == "true");
}

void SocialManager::GetUserInfoCallBack(Text result) {
  const std::optional<Answer> answer = Answer::Parse(result);
  // "info#true" calls back with true and "info". A text without '#' leaves the callback waiting.
  if (answer && getUserInfoCallFun)
    std::exchange(getUserInfoCallFun, {})(answer->outcome == "true", answer->subject);
}

}  // namespace mindloft::Zq
