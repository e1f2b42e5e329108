#include <fmt/format.h>

#include "app/app_manager.h"
#include "engine/animation/transition_set.h"
#include "engine/localization/localization.h"
#include "engine/ui/rich_label.h"
#include "play/game_manager.h"
#include "play/journey_intro.h"

namespace mindloft {

/// The page of the story that comes before an episode of Dovez's journey.
class DodediDizezuzIntroControls : public JourneyIntro {
  COMPONENT(DodediDizezuzIntroControls, Component)
  FIELDS(introText, titleText, backgroundTransition, textTransition, titleTransition, illustrations)
  HANDLERS(PlayLevel)

  Ref<RichLabel> introText;
  Ref<Label> titleText;
  Ref<TransitionSet> backgroundTransition, textTransition, titleTransition;
  /// Its hidden children are named after the questions that they illustrate.
  Ref<Node> illustrations;

  void SetIntroText(int questionNo) override {
    const std::string story = Localization::Translate(fmt::format("Intro{}", questionNo));
    introText->SetText(story);
    AppManager::Instance().CheckAndFixRTL(*introText, story);

    const std::string title =
        fmt::format("{}\n{} {}", Localization::Translate("DodediDizezuz", "DOVEZ'S JOURNEY"),
                    Localization::Translate("Episode", "EPISODE"), questionNo - JourneyBase);
    titleText->SetText(title);
    AppManager::Instance().CheckAndFixRTL(*titleText, title);

    if (const Ref<Node> picture = illustrations->Find(std::to_string(questionNo))) picture->SetActive(true);
  }

  void OnStart() override {
    for (const Ref<TransitionSet>& set : {backgroundTransition, textTransition, titleTransition}) Play(set);
  }

  /// The intro belongs to the map, and does not stay over another screen.
  void OnEnable() override {
    GameManager::GameStateChanged().Add(this, [this](GameState, GameState) { Owner().Destroy(); });
  }
  void OnDisable() override { GameManager::GameStateChanged().Remove(this); }

  void PlayLevel() {
    Owner().SetActive(false);
    GameManager::Instance().PlayDodediDizezuzLevel();
    After(2, [this] { Owner().Destroy(); });
  }
};
REGISTER(DodediDizezuzIntroControls)

}  // namespace mindloft
