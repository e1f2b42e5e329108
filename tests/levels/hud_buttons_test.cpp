/*
 * Checks the levels whose prop stands in for a HUD button: question 67 for the skip button and
 * question 70 for the settings button. Real finds the HUD's own button and Prop finds the level's
 * node, and the tests compare the two by whether they show and how far apart they are. Prop goes
 * through the current Logic, so a level has to be open before it is used.
 */
#include <fmt/format.h>

#include "app/settings.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "play/play_test.h"

namespace mindloft {
namespace {

class HudButtonsTest : public PlayTest {
 protected:
  // Starts from the scene's top-level nodes instead of searching by name alone, because the
  // level's prop is called SkipButton too. Returns an empty Ref when there is no MainCanvas.
  static Ref<Node> Real(std::string_view bar, std::string_view button) {
    for (const Ref<Node>& root : Scene::Top().Children()) {
      if (root->Name() == "MainCanvas") return root->Find(bar)->Find(button);
    }
    return {};
  }
  static Ref<Node> RealSkip() { return Real("BottomBar", "SkipButton"); }
  static Ref<Node> Prop(std::string_view name) { return Logic().Owner().Find(name); }
  static float Gap(Ref<Node> a, Ref<Node> b) { return glm::distance(a->Position(), b->Position()); }

  void LeaveForMap() {
    Play("tap SettingsButton \n wait MapButton \n tap MapButton");
    WaitFor(GameState::Map);
  }
};

TEST_F(HudButtonsTest, TheSkipButtonComesBackWheneverItsLevelIsLeft) {
  // Each way out starts from a freshly opened question 67. The last one never releases the
  // pointer, so the next question opens in mid-drag.
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"for the map", [&] { LeaveForMap(); }},
      {"during the ending", [&] { Play("drag SkipButton Slot"); }},
      {"solved", [&] { Win(); }},
      {"after a reload", [&] { OpenQuestion(67); }},
      {"in mid-drag", [&] { Play("press SkipButton \n move Remote"); }},
  };
  for (const auto& [name, leave] : ways) {
    SCOPED_TRACE(name);
    OpenQuestion(67);
    EXPECT_FALSE(RealSkip()->IsActiveSelf());
    leave();
    Game().OpenQuestion(22);
    Wait(0.5f);
    EXPECT_TRUE(RealSkip()->IsActive());
    EXPECT_TRUE(RealSkip()->Get<Button>());
  }
  // Leaves 0 to 4 frames after the level is up, since the button has to come back even if the
  // level has barely started.
  for (int frames = 0; frames < 5; ++frames) {
    Game().OpenQuestion(67);
    ASSERT_TRUE(WaitUntil([&] { return State() == GameState::Playing && Game().GetPrepareLevelGO(); }, 5));
    Frames(frames);
    Game().ReturnToMap();
    Frames(3);
    EXPECT_TRUE(RealSkip()->IsActiveSelf()) << "left after " << frames << " frames";
  }
}

TEST_F(HudButtonsTest, ATapAnywhereOnTheBorrowedSkipButtonOnlyHints) {
  // The second tap lands 130 to the right of the prop's centre and must hint just the same.
  for (const std::string place : {"SkipButton", "SkipButton+130,0"}) {
    OpenQuestion(67);
    Play("tap " + place + "\n wait 0.5");
    EXPECT_TRUE(Prop("Grumble")->IsActive()) << place;
    EXPECT_EQ(Logic().question.No, 67);
    EXPECT_EQ(Logic().stepSize, 0);
  }
}

TEST_F(HudButtonsTest, TheWheelHintsAndStillLetsThePlayerOut) {
  OpenQuestion(70);
  Play("tap Wheel");
  EXPECT_TRUE(Prop("Remark")->IsActive());
  Play("wait MapButton 2 \n tap MapButton");
  EXPECT_EQ(State(), GameState::Map);

  // With the wheel already in its socket, the way to the map must still work.
  OpenQuestion(70);
  Play("drag Wheel Socket");
  LeaveForMap();
}

TEST_F(HudButtonsTest, PropsKeepToTheirButtonsOnAnyScreenUntilTheyArePlaced) {
  const std::tuple<int, const char*, const char*, const char*, const char*> cases[] = {
      {67, "SkipButton", "BottomBar", "SkipButton", "Slot"},
      {70, "Wheel", "TopBar", "SettingsButton", "Socket"}};
  for (const auto& [question, prop, bar, button, goal] : cases) {
    SCOPED_TRACE(question);
    OpenQuestion(question);
    // One screen is wider and one taller than the 1080 by 1920 used below: 3:4 and 3:7 against
    // 9:16.
    for (const Vec2 screen : {Vec2(1440, 1920), Vec2(1080, 2520)}) {
      host.screen = screen;
      Frames(2);
      EXPECT_LT(Gap(Prop(prop), Real(bar, button)), 0.5f);
      // A drop away from the goal has to bring the prop back to its button within half a second.
      Play(fmt::format("drag {} Stage-400,0 \n wait 0.5", prop));
      EXPECT_LT(Gap(Prop(prop), Real(bar, button)), 0.5f);
    }
    Play(fmt::format("drag {} {} \n wait 0.8", prop, goal));
    // After placing, the screen changes once more, and now the prop has to stay with its goal.
    host.screen = {1080, 1920};
    Frames(2);
    EXPECT_LT(Gap(Prop(prop), Prop(goal)), 10);
  }
}

TEST_F(HudButtonsTest, ThePhotographedCopyBorrowsNothing) {
  OpenQuestion(67);
  Settings::SetIsInstagramButtonFirstClicked(true);
  Play("tap InstaButton \n wait 0.5");
  EXPECT_FALSE(Find("ShareLevelContainer")->Find("SkipButton"));
  EXPECT_TRUE(Prop("SkipButton")->IsActive());
  Wait(5);
  EXPECT_FALSE(RealSkip()->IsActiveSelf());
}

}  // namespace
}  // namespace mindloft
