#include "meta/map/my_guid_manager.h"

namespace mindloft {

REGISTER(MyGuidManager)

void MyGuidManager::Display(int guide) {
  constexpr float SecondsToTryAlone = 20;
  Hide();
  isShow = true;
  index = guide;
  if (guide == HintGuide) {
    m_delay = After(SecondsToTryAlone, [this] { ShowGuid(); });
  } else {
    ShowGuid();
  }
}

void MyGuidManager::ShowGuid() {
  if (isShow) levelGuid.at(index)->SetActive(true);
}

void MyGuidManager::Hide() {
  isShow = false;
  m_delay.Cancel();
  levelGuid.at(index)->SetActive(false);
}

}  // namespace mindloft
