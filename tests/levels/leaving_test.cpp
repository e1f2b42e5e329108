// Whatever way a level is left, it gives back what it borrowed from the game around it.

#include <fmt/format.h>

#include "app/settings.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "play/play_test.h"

namespace mindloft {
namespace {

/// What a level may borrow or change outside itself: the HUD's buttons, the tap threshold, the sound and the
/// music setting.
struct Surroundings {
  std::map<std::string, bool> buttons, pictures;
  std::map<std::string, std::pair<bool, float>> sounds;
  float tapThreshold = 0;
  bool music = false;

  bool operator==(const Surroundings&) const = default;
};

void PrintTo(const Surroundings& seen, std::ostream* out) {
  *out << "threshold " << seen.tapThreshold << (seen.music ? ", music on" : ", music off");
  for (const auto& [path, usable] : seen.buttons) *out << ", " << path << (usable ? " usable" : " gone");
  for (const auto& [path, shown] : seen.pictures) *out << ", " << path << (shown ? " shown" : " hidden");
  for (const auto& [path, sound] : seen.sounds)
    *out << ", " << path << (sound.first ? " muted" : " at ") << sound.second;
}

class LeavingTest : public PlayTest {
 protected:
  static Surroundings Look() {
    Surroundings seen{.tapThreshold = Input::TapThreshold(), .music = Settings::Music()};
    const auto outside = [](const Node& node) { return !node.GetInParents<BaseCellManager>(); };
    for (const Ref<Button>& button : Scene::FindAllOfType<Button>()) {
      if (outside(button->Owner()))
        seen.buttons[button->Owner().Path()] = button->Owner().IsActive() && button->Interactable();
    }
    Scene::Top().Walk([&](Node& node) {
      if (node.HasTag("BrainImage") && outside(node)) seen.pictures[node.Path()] = node.Get<Image>()->IsEnabled();
    });
    for (const Ref<AudioSource>& source : Scene::FindAllOfType<AudioSource>()) {
      if (outside(source->Owner())) seen.sounds[source->Owner().Path()] = {source->Mute(), source->Volume()};
    }
    return seen;
  }

  /// An ordinary level, in which the whole HUD shows.
  Surroundings LookFromAPlainLevel() {
    Game().OpenQuestion(PlainQuestion);
    Wait(1);
    EXPECT_EQ(State(), GameState::Playing);
    return Look();
  }

  static constexpr int PlainQuestion = 22;
  static constexpr char ToTheMap[] = "tap SettingsButton \n wait MapButton \n tap MapButton \n wait 1";
};

TEST_F(LeavingTest, EveryWayOutGivesBackTheHudTheTapThresholdAndTheSound) {
  // Two levels borrow a HUD button, one the HUD's pictures, three lower the tap threshold while they watch for
  // swipes, and one keeps the music off.
  constexpr int Borrowers[] = {67, 70, 809, 183, 911, 838, 292};
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"for the map", [&] { Play(ToTheMap); }},
      {"after the back key",
       [&] { Play(fmt::format("back \n wait StayButton \n tap StayButton \n wait 0.5 \n {}", ToTheMap)); }},
      {"after a pause", [&] { Play(fmt::format("pause \n {}", ToTheMap)); }},
      {"by a skip",
       [&] {
         Play("tap HintButton \n wait CloseHintButton \n tap CloseHintButton \n tap SkipButton \n wait 1");
         // Where the skip button is the level's prop, a tap on it only hints.
         if (State() == GameState::Playing) Play(ToTheMap);
       }},
      {"during the final routine",
       [&] {
         Play(LevelScript::Load(Game().ActiveLevel.LQ).solution);
         Play(ToTheMap);
       }},
  };
  StartOnMap(10, [](UserProfile& profile) {
    profile.Coin = 5000;
    profile.Skip = 50;
  });
  const Surroundings whole = LookFromAPlainLevel();
  for (const int question : Borrowers) {
    for (const auto& [name, leave] : ways) {
      SCOPED_TRACE(fmt::format("question {}, {}", question, name));
      OpenQuestion(question);
      Play("swipe 540,900 up \n wait 0.2");
      EXPECT_NO_THROW(leave());
      EXPECT_FALSE(State() == GameState::Playing && Game().ActiveLevel.LQ == question) << NameOf(State());
      EXPECT_EQ(LookFromAPlainLevel(), whole);
    }
  }
}

}  // namespace
}  // namespace mindloft
