#include "meta/map/my_guid_manager.h"

#include <algorithm>

#include "engine/input/input.h"

namespace mindloft {

/// Fades a guide out of the way while the player has a go, and back in when nothing has come of it.
class GuideGivesWay : public Component {
  COMPONENT(GuideGivesWay, Component)
  FIELDS(patience)

  static constexpr float FadeSeconds = 0.2f;
  /// Seconds after the last touch.
  float patience = 5;
  float waiting = 0;

  void OnEnable() override { waiting = 0; }

  void OnUpdate() override {
    waiting = std::ranges::any_of(Input::Fingers(), &Finger::IsDown) ? patience : waiting - Time::Delta();
    const float change = (waiting > 0 ? -1 : 1) * Time::Delta() / FadeSeconds;
    Owner().SetOpacity(std::clamp(Owner().Opacity() + change, 0.f, 1.f));
  }
};
REGISTER(GuideGivesWay)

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
