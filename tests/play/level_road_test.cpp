/*
 * Walks the road of levels from a first launch onwards and checks what each ending does to the
 * saved profile. Levels are entered through the game manager, ended by playing the solution or by
 * reporting to the level's logic, and a relaunch with Start() then shows what was really stored.
 * Other cases leave, replace or break a level while something is still pending, since a late
 * routine must not change the profile or the game state. The rest cover the daily challenge, the
 * question lookup, the lucky wheel, the sound switch and the level designer.
 */
#include "app/files/file_utilities.h"
#include "app/settings.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/preferences.h"
#include "meta/daily/daily_reward_controls.h"
#include "play/win_panel_controls.h"
#include "play/play_test.h"

namespace mindloft {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using LevelRoadTest = PlayTest;

TEST_F(LevelRoadTest, AFirstLaunchLeadsThroughLevelOneToLevelTwoAndTheNextGoesOnFromThere) {
  Start();
  EXPECT_EQ(State(), GameState::Playing);
  Play("wait ClaimGiftButton \n tap ClaimGiftButton \n wait 0.5");
  EXPECT_EQ(TextOf("HudCoins/Coins"), "200");
  Win();
  EXPECT_NE(TextOf("PunchLine"), "");
  Play("wait NextButton \n tap NextButton \n wait PlayButton");
  // The first launch asks for no daily bonus, and the day's challenge stands open.
  EXPECT_FALSE(Find("BonusClaimButton"));
  EXPECT_TRUE(Find("DailyButton") && !Find("DailyTimerButton"));
  Play("tap PlayButton");
  WaitFor(GameState::Playing);
  EXPECT_EQ(TextOf("LevelNumber"), "2");
  // Levels count from 1 and the road from 0, so level 2 is entry 1.
  EXPECT_EQ(Logic().question.No, LevelScript::Road()[1]);
  EXPECT_EQ(Preferences::GetInt("level_view_002"), 1);

  // A copy, because the relaunch below replaces the state it is compared with.
  const UserProfile before = Profile();
  Start();
  EXPECT_NE(State(), GameState::Playing);
  EXPECT_EQ(Profile(), before);
  EXPECT_THAT(Numbers(before.PassedLevels), ElementsAre(1));
}

TEST_F(LevelRoadTest, ASuccessIsBookedOnceByWhereTheLevelStands) {
  struct Case {
    int level, opened;
    bool skipped;
    int openedAfter, indexAfter;
    size_t passedAfter;
  };
  // In the second row level 3 is replayed with 9 opened: the opened level stays 9, the index moves
  // to 4 and the 8 passed levels gain no duplicate. In the third, level 4 had been skipped, so
  // success brings the passed count from 3 back to 4. After level 300 the opened level becomes
  // 301, but the index stays at 300.
  const Case cases[] = {
      {5, 5, false, 6, 6, 5},           {3, 9, false, 9, 4, 8},          {4, 5, true, 5, 5, 4},
      {300, 300, false, 301, 300, 300}, {300, 300, true, 301, 300, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", skipped " << c.skipped);
    StartOnMap(c.opened, [&](UserProfile& profile) {
      if (!c.skipped) return;
      // A level is listed as passed or as skipped, not both, so it leaves one list before it joins
      // the other.
      std::erase_if(profile.PassedLevels, [&](Level passed) { return passed.LN == c.level; });
      profile.SkippedLevels.push_back({c.level, 0});
    });
    Enter(c.level);
    Logic().ReportSuccess();
    // The second report must change nothing, or the level would be booked twice.
    Logic().ReportSuccess();
    WaitFor(GameState::LevelUp);
    Start();
    EXPECT_EQ(Profile().OpenedLevel, c.openedAfter);
    EXPECT_EQ(Profile().LevelIndex, c.indexAfter);
    EXPECT_EQ(Profile().PassedLevels.size(), c.passedAfter);
    EXPECT_THAT(Profile().SkippedLevels, IsEmpty());
  }
}

TEST_F(LevelRoadTest, AFailureStartsTheStepsAgainAndShowsOneMarkAtATime) {
  StartIn(3, 3);
  BaseCellManager& logic = Logic();
  logic.questionStepSize = 2;
  // The qualified call runs the base version even where the level's own class overrides it.
  logic.BaseCellManager::NextStep();
  logic.BaseCellManager::Failure();
  const Ref<Node> mark = Find("FailureOverlay");
  Wait(0.5f);
  logic.ReportFailure();
  Wait(0.6f);
  EXPECT_FALSE(mark || Find("FailureOverlay"));

  // One step was taken before the failure. Had the count not gone back to zero, this step would be
  // the second of two and would already end the level.
  logic.BaseCellManager::NextStep();
  EXPECT_EQ(State(), GameState::Playing);
  logic.BaseCellManager::NextStep();
  EXPECT_EQ(State(), GameState::Success);
}

TEST_F(LevelRoadTest, LeavingDuringAFinalRoutineBooksNothingMore) {
  for (const bool skips : {false, true}) {
    SCOPED_TRACE(skips ? "skip" : "map");
    // The 100 coins pay for the hint and for the skip, at 50 each.
    StartIn(4, 4, 100);
    // This level waits more than two seconds between its last drop and its success.
    ASSERT_EQ(Logic().question.No, 903);
    BuyHint();
    const Ref<BaseCellManager> logic = Logic();
    Play("drag LeftLeg Hands \n drag RightLeg Hands");
    // All steps are done here but success is not yet reported, so the level is left inside its
    // final wait.
    ASSERT_EQ(logic->stepSize, logic->questionStepSize);
    Play(skips ? "tap SkipButton" : "tap SettingsButton \n wait MapButton \n tap MapButton");
    EXPECT_FALSE(logic);
    Enter(Profile().LevelIndex);
    // Long enough for the abandoned routine to have reported its success, had it survived the
    // level.
    Wait(4);
    EXPECT_EQ(State(), GameState::Playing);
    EXPECT_THAT(Numbers(Profile().PassedLevels), ElementsAre(1, 2, 3));
    // Skipping opens level 5 by itself, while going to the map leaves level 4 the furthest one
    // opened.
    EXPECT_EQ(Profile().OpenedLevel, skips ? 5 : 4);
  }
}

TEST_F(LevelRoadTest, NeitherAWaitingLevelNorThePhotographedCopyCanEndTheGame) {
  StartOnMap(3);
  // Without GetLevel() the level is prepared but not entered, so its success must leave the map in
  // place.
  Game().SetActiveLevel(3);
  Frames(3);
  Logic().ReportSuccess();
  EXPECT_EQ(State(), GameState::Map);

  Enter(3);
  // The first press of this button pays a reward instead of sharing, so it is marked as already
  // used.
  Settings::SetIsInstagramButtonFirstClicked(true);
  Play("tap InstaButton \n wait 0.5");
  // Sharing puts a second instance of the level into its own container, with logic that could
  // report just like the played one.
  const Ref<BaseCellManager> copy = Find("ShareLevelContainer")->GetInChildren<BaseCellManager>();
  copy->ReportFailure();
  copy->ReportSuccess();
  EXPECT_FALSE(Find("FailureOverlay"));
  EXPECT_EQ(State(), GameState::Playing);
  Wait(5);
  EXPECT_FALSE(copy);
  EXPECT_TRUE(PlaySolution());
}

TEST_F(LevelRoadTest, ADailySuccessOpensOneRewardAndLeavesTheRoadAlone) {
  StartOnMap(3);
  Play("wait DailyButton \n tap DailyButton \n wait DailyStartButton \n tap DailyStartButton \n wait 0.5");
  const Ref<BaseCellManager> level = Scene::FindOfType<BaseCellManager>();
  // Repeated reports must still open a single reward panel.
  for (int repeat = 0; repeat < 3; ++repeat) level->ReportSuccess();
  WaitFor(GameState::DailyReward);
  Wait(2);
  EXPECT_EQ(Scene::FindAllOfType<DailyRewardControls>().size(), 1u);
  EXPECT_FALSE(level);
  EXPECT_EQ(Profile().OpenedLevel, 3);
  EXPECT_EQ(Profile().LevelIndex, 3);
}

TEST_F(LevelRoadTest, OnlyTheLevelChosenLastIsLoaded) {
  StartOnMap(5);
  // Level 4 is chosen before a frame has passed, so the request for level 3 is overtaken while
  // still pending.
  Game().SetActiveLevel(3);
  Enter(4);
  const auto levels = Scene::FindAllOfType<BaseCellManager>(Search::All);
  ASSERT_EQ(levels.size(), 1u);
  EXPECT_EQ(levels[0]->Owner().Name(), std::to_string(LevelScript::Road()[3]));
  EXPECT_FALSE(host.Logged("Catched a bug!"));
  EXPECT_TRUE(PlaySolution());
}

TEST_F(LevelRoadTest, ALevelThatFailsToLoadLeavesAWorkingMap) {
  StartIn(2, 2);
  // No question with this number can be loaded. The game logs the number and falls back to the
  // map, where level 2 must still open.
  Game().OpenQuestion(77777);
  WaitFor(GameState::Map);
  EXPECT_TRUE(host.Logged("'77777'"));
  TakeFaults();
  Play("wait Level2 \n tap Level2 \n wait PlayButton \n tap PlayButton");
  WaitFor(GameState::Playing);
}

TEST_F(LevelRoadTest, ThePlainerPanelReturnsToTheMapThoughTheFacadeNeverAnswers) {
  StartIn(2, 2);
  const Ref<Node> panel = Instantiate(Template::Load("LevelUpPanelPrefab"), nullptr);
  panel->Get<LevelUpControls>()->SetLevelUpText("Well done");
  Play("wait LevelUpPanel/ShareButton \n tap LevelUpPanel/ShareButton \n wait 0.3");
  EXPECT_TRUE(Find("ShareCanvas"));
  Play("wait 5 \n tap LevelUpPanel/NextButton");
  EXPECT_EQ(State(), GameState::Map);
  Wait(4);
  EXPECT_FALSE(panel);
  EXPECT_FALSE(CanTouch("PlayButton"));
  EXPECT_TRUE(host.Logged("<AMRSDK> Show Interstitial"));
}

TEST_F(LevelRoadTest, LevelsAndDaysFindTheirQuestions) {
  StartOnMap();
  const std::vector<int> road = LevelScript::Road();
  EXPECT_EQ(Game().GetQuestionNoFromPool(1), road.front());
  EXPECT_EQ(Game().GetQuestionNoFromPool(road.size()), road.back());
  // Levels outside the road, on either side, fall back to question 22.
  for (const int level : {-1, 0, static_cast<int>(road.size()) + 1, 301}) {
    EXPECT_EQ(Game().GetQuestionNoFromPool(level), 22) << level;
  }
  EXPECT_EQ(Game().DailyQuestions().size(), 31u);

  const auto todaysOf = [&](std::vector<DailyQuestion> rota) {  // Today is the 10th.
    // The file has to be in place before Start(), because the launch reads the rota from it.
    FileUtilities::SerializeObjectToFile(ToJson(QuestionPool{rota}), "QuestionPoolFile.json");
    Start();
    return Game().GetDailyQuestionNo();
  };
  // The day of the month decides, and the first match wins: the entry for the 10th of another
  // month and year gives 2, ahead of the later entry with 3. Without a match the answer is 0, and
  // an impossible date throws even though a good entry follows it.
  EXPECT_EQ(todaysOf({{"09/06/2025", 1}, {"10/02/1999", 2}, {"10/06/2025", 3}}), 2);
  EXPECT_EQ(todaysOf({{"11/06/2025", 1}}), 0);
  EXPECT_ANY_THROW(todaysOf({{"31/02/2025", 1}, {"10/06/2025", 3}}));
}

TEST_F(LevelRoadTest, TheWheelIsDueOnceAtEveryTenthLevelWhileOnline) {
  StartOnMap();
  // Marks the wheel of level 21 as already used, which is why 21 is not due below while 11 and 31
  // are.
  Preferences::SetInt("PlayerPrefKeyLuckyWheelLevel21", 1);
  for (const auto& [opened, due] :
       {std::pair{1, false}, {10, false}, {11, true}, {12, false}, {21, false}, {31, true}}) {
    Profile().OpenedLevel = opened;
    EXPECT_EQ(Game().CheckLuckyWheel(), due) << opened;
  }
  host.networkReachable = false;
  EXPECT_FALSE(Game().CheckLuckyWheel());
}

TEST_F(LevelRoadTest, TheSoundSwitchReachesEvenALevelsHiddenSources) {
  StartIn(2, 2);
  // The source is inactive and sits under the level, so a search limited to active nodes would
  // miss it.
  const auto source = Make("{active: false, sound: pop}", Logic().Owner())->Get<AudioSource>();
  for (const bool on : {false, true}) {
    Settings::SetSoundFX(on);
    EXPECT_EQ(source->Mute(), !on);
  }
}

TEST_F(LevelRoadTest, TheDesignerOpensAnyQuestionAndSavesNothing) {
  StartOnMap(2);
  const UserProfile before = Profile();
  Launch("LevelDesigner");
  Play("wait OpenButton \n type 22 \n tap OpenButton \n wait 0.5");
  EXPECT_EQ(State(), GameState::LevelDesign);
  Win();
  // The number typed before is still in the field, so opening again needs no typing.
  Play("tap NextButton \n wait OpenButton \n tap OpenButton \n wait 0.5");
  EXPECT_TRUE(PlaySolution());
  Start();
  EXPECT_EQ(Profile(), before);
}

}  // namespace
}  // namespace mindloft
