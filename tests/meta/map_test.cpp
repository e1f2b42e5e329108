/*
 * Drives the level map by taps and drags and reads back windows, labels, the marker and the
 * camera. Most tests open the map at a chosen level, act, and let scripted frames pass before they
 * look. The map takes taps at least a second apart, so many steps wait 1.2 seconds before the next
 * one. Winning a level is a shared path that starts from an open level window and ends on the map
 * again.
 */
#include <fmt/core.h>

#include "engine/localization/localization.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/window.h"
#include "meta/map/map_level_controls.h"
#include "meta/map/map_page.h"
#include "play/game_manager.h"
#include "support/game_test.h"

namespace mindloft {
namespace {

class MapTest : public GameTest {
 protected:
  /// Starts on the map and waits until it takes taps.
  void OpenMap(int level, const std::function<void(UserProfile&)>& change = {}) {
    StartOnMap(level, change);
    Wait(1);
  }
  bool IsOpen(std::string_view window) const { return Get<Window>(window)->IsOn(); }
  std::string TextOf(std::string_view label) const { return Get<Label>(label)->Text(); }
  bool IsUnlocked(int level) const {
    return Get<NumberButtonControls>(fmt::format("Level{}", level))->IsPassed();
  }
  // The marker has to be straight above the button, at a height between 3.99 and 5.01 units, which
  // leaves it room to move up and down.
  bool MarkerIsOn(int level) const {
    const Vec3 above = Find("Marker")->Position() - Find(fmt::format("Level{}", level))->Position();
    return std::abs(above.x) < 0.01f && above.y > 3.99f && above.y < 5.01f;
  }
  /// Plays the level whose window is open, and leaves the win panel.
  void WinLevel() {
    Play("wait PlayButton \n tap PlayButton");
    WaitFor(GameState::Playing);
    Wait(0.5f);
    ASSERT_TRUE(PlaySolution());
    WaitFor(GameState::LevelUp);
    // The win panel of every fifth level is left by a different button. The level number is read
    // here, while the won level is still the active one.
    const char* leave = GameManager::Instance().ActiveLevel.LN % 5 == 0 ? "NoThanksButton" : "NextButton";
    Play(fmt::format("wait {0} \n tap {0}", leave));
    WaitFor(GameState::Map);
  }
  /// Flings the map by `pixels`, of which a negative number leads up the road.
  void Fling(float pixels) {
    // Five touches centred on 960: for -1200 the finger goes from 1560 to 360 in steps of 300. The
    // wait after the lift lets the map coast.
    for (int step = 0; step <= 4; ++step) {
      Touch(0, {540, 960 + pixels * (step / 4.f - 0.5f)});
      Frame();
    }
    Lift(0);
    Wait(0.5f);
  }
  static size_t ActivePages() { return Scene::FindAllOfType<BgNumberControl>().size(); }
};

TEST_F(MapTest, OnlyLevelsUpToTheLatestOpenAndSkippedOnesShowNoLock) {
  // Moves the level passed last over to the skipped ones, which must still show as unlocked.
  OpenMap(4, [](UserProfile& user) {
    user.SkippedLevels.push_back(user.PassedLevels.back());
    user.PassedLevels.pop_back();
  });
  EXPECT_TRUE(IsUnlocked(2) && IsUnlocked(3) && IsUnlocked(4));
  EXPECT_FALSE(IsUnlocked(6));
  Play("tap Level6 \n wait 1.2");
  EXPECT_FALSE(IsOpen("LevelWindow"));

  Play("tap Level2 \n wait PlayButton");
  EXPECT_EQ(TextOf("LevelWindow/Title"), "Level 2");
  Play("tap PlayButton");
  WaitFor(GameState::Playing);
  EXPECT_EQ(GameManager::Instance().ActiveLevel.LN, 2);
}

// Chinese puts the number inside its words.
TEST_F(MapTest, ALevelsNumberStandsWhereTheLanguagePutsIt) {
  host.language = "Chinese";
  OpenMap(4);
  Play("tap Level3 \n wait PlayButton");
  EXPECT_EQ(TextOf("LevelWindow/Title"), "第 3 关");
  Play("tap PlayButton");
  WaitFor(GameState::Playing);
  // The play screen splits the title into the words before the number, the number, and the words
  // after it; joined, they have no spaces, unlike the window's title.
  EXPECT_EQ(TextOf("LevelWord") + TextOf("LevelNumber") + TextOf("LevelWordAfter"), "第3关");
}

TEST_F(MapTest, AWinShowsTheDueCardOnceThenWalksOnAndOpensTheNextWindow) {
  OpenMap(5);
  Play("tap Marker");
  WinLevel();
  Play("wait InfoContinueButton");
  EXPECT_EQ(TextOf("InfoWindow/Name"), "Owl");
  // While the card is open the marker has not moved and the next level is still locked. Closing
  // the card sets off the walk, and the level window follows only after that.
  EXPECT_TRUE(MarkerIsOn(5));
  EXPECT_FALSE(IsUnlocked(6));

  Play("tap InfoContinueButton \n wait 1.2");
  EXPECT_TRUE(MarkerIsOn(6));
  EXPECT_TRUE(IsUnlocked(6));
  EXPECT_TRUE(Find("NextLevelEffect"));
  EXPECT_EQ(Get<Image>("Marker/Picture")->sprite.Name(), "honeybee");
  EXPECT_FALSE(IsOpen("LevelWindow"));
  Play("wait PlayButton");
  EXPECT_EQ(TextOf("LevelWindow/Title"), "Level 6");
  EXPECT_FALSE(MapLevelControls::Instance().CheckInfoCard());
}

TEST_F(MapTest, TheNextWindowDoesNotOpenBehindAnotherScreen) {
  OpenMap(2);
  Play("tap Level2");
  WinLevel();
  // Another question is opened right after the return to the map, before the next level's window
  // has come up. Two seconds later that question must still be the active one.
  GameManager::Instance().OpenQuestion(22);
  Wait(2);
  EXPECT_EQ(GameManager::Instance().ActiveLevel.LQ, 22);
}

TEST_F(MapTest, TapsNeedASteadyFingerAndASecondBetweenThem) {
  OpenMap(4);
  const auto opensAfterSliding = [&](float pixels) {
    const Vec2 button = Locate("Level2");
    for (const Vec2 place : {button, button + Vec2(pixels, 0)}) {
      Touch(0, place);
      Frame();
    }
    Lift(0);
    Wait(0.3f);
    return IsOpen("LevelWindow");
  };
  // A slide of 15.5 pixels is no tap, while 14 pixels is. The try in between does not slide at all
  // and fails because the tap on the locked Level6 came less than a second before.
  EXPECT_FALSE(opensAfterSliding(15.5f));
  Play("tap Level6");
  EXPECT_FALSE(opensAfterSliding(0));
  Wait(1);
  EXPECT_TRUE(opensAfterSliding(14));
}

TEST_F(MapTest, TheMapSticksToTheFingerAndCoastsAlikeAtAnyFrameRate) {
  std::vector<float> coasted;
  for (const int rate : {30, 120}) {
    fps = rate;
    OpenMap(8);
    const Vec2 grip = Locate("Level8");
    // Both rates drag for a fifth of a second at 2000 pixels a second: 2000 * 6 / 30 and 2000 * 24
    // / 120 both give 400 pixels. The finger's path is thus the same, and the coasting can be
    // compared.
    for (int frame = 0; frame <= rate / 5; ++frame) {
      Touch(0, grip - Vec2(0, 2000.f * frame / rate));
      Frame();
    }
    EXPECT_NEAR(Locate("Level8").y, grip.y - 400, 1);
    const float released = Find("MapCamera")->Position().y;
    Lift(0);
    Wait(0.4f);
    coasted.push_back(Find("MapCamera")->Position().y - released);
  }
  EXPECT_GT(coasted[0], 5);
  EXPECT_NEAR(coasted[0], coasted[1], 0.5f);

  // The comma operator waits first, so the map has come to rest before the place is noted. A drag
  // that begins on a button must then leave the map where it is.
  const Vec2 before = (Wait(3), Locate("Level8"));
  Play("drag MapSettingsButton 540,1500");
  EXPECT_NEAR(Locate("Level8").y, before.y, 1);
}

TEST_F(MapTest, ScrollsToTheEndOnAFewPagesAndTheArrowLeadsBack) {
  OpenMap(3);
  // Checked after each frame, so pages have to be reused during the scroll and not just at its
  // end. The hook is emptied at the end of the test.
  afterFrame = [&] { ASSERT_EQ(ActivePages(), 4u); };
  for (int i = 0; i < 30; ++i) Fling(-1200);
  EXPECT_TRUE(CanTouch("Level301"));
  EXPECT_TRUE(IsOpen("MapTop"));
  EXPECT_EQ(Get<Image>("Character59/Figure")->sprite.Name(), "unicorn");
  EXPECT_FALSE(Find("Character60"));
  EXPECT_TRUE(IsOpen("DownArrow"));
  EXPECT_FALSE(IsOpen("UpArrow"));

  Play("tap DownArrow \n wait 3");
  EXPECT_TRUE(CanTouch("Level3"));
  EXPECT_FALSE(IsOpen("DownArrow"));
  afterFrame = {};
}

TEST_F(MapTest, ArtFillsTheViewAtTheRoadsStartOnAnyScreen) {
  for (const Vec2 screen : {Vec2(1080, 2520), Vec2(1440, 1920)}) {
    host.screen = screen;
    OpenMap(2);
    Fling(1200);
    Wait(2);
    const Camera& camera = *Get<Camera>("MapCamera");
    // The view has one width on both screens and the height follows from it: about 59.3 units on
    // the tall one and 33.9 on the wide one.
    EXPECT_NEAR(camera.ViewSize().x, 25.425f, 0.01f);
    // Allows the lower edge of the view to lie from 0 to 1.5 units above the bottom of the art,
    // but not below it.
    EXPECT_NEAR(camera.ViewportToWorld({0, 0}).y, Find("RoadStart")->WorldBounds().min.y + 0.75f, 0.75f);
    EXPECT_EQ(ActivePages(), 4u);
  }
}

TEST_F(MapTest, BeyondTheLastQuestionTheFinalWindowOpens) {
  Launch("");
  // Tries the first level for which the road has no question and the topmost level of the map.
  for (const int level : {static_cast<int>(LevelScript::Road().size()) + 1, 301}) {
    OpenMap(level, [](UserProfile& user) { user.LevelIndex = user.OpenedLevel - 1; });
    Play(fmt::format("tap Level{} \n wait FinalContinueButton", level));
    EXPECT_FALSE(IsOpen("LevelWindow"));
  }
}

TEST_F(MapTest, ACharacterTellsItsStoryOnceReached) {
  host.language = Localization::Chinese;
  OpenMap(5);
  Play("tap Character1 \n wait 1.2");
  EXPECT_FALSE(IsOpen("QuickInfoWindow"));
  Play("tap Character0 \n wait QuickInfoContinueButton");
  EXPECT_EQ(TextOf("QuickInfoWindow/Name"), "猫头鹰");
  Play("tap QuickInfoContinueButton");
  EXPECT_FALSE(IsOpen("QuickInfoWindow"));
}

TEST_F(MapTest, LevelSevensGuideWaitsTwentySecondsOfTheSameAttempt) {
  OpenMap(7);
  Play("tap Level7 \n wait PlayButton \n tap PlayButton \n wait 10");
  Play("tap SettingsButton \n wait MapButton \n tap MapButton \n wait 1.2");
  // The first attempt lasted 10 seconds and this one 19. The guide stays away although they add up
  // to 29, and comes once this attempt alone has passed 20.
  Play("tap Level7 \n wait PlayButton \n tap PlayButton \n wait 19");
  EXPECT_FALSE(Find("HintGuide"));
  Wait(1.5f);
  EXPECT_TRUE(Find("HintGuide"));
}

}  // namespace
}  // namespace mindloft
