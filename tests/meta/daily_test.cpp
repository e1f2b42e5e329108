/*
 * Plays the daily bonus and the daily challenge through the game's own buttons and compares the
 * stored purse with what the screens showed. The helpers build on one another: opening a challenge
 * records its question, starting it begins the timer, solving plays that question's script, and
 * the chest and the offer after it lead back to the map. Time comes from the scripted host clock,
 * so absences and midnights are jumps rather than waits. The long tests carry one state from day
 * to day, so a day's result depends on the days before it.
 */
#include <set>

#include "app/app_constants.h"
#include "engine/localization/localization.h"
#include "engine/platform/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/daily/daily_challenge_controls.h"
#include "meta/daily/daily_reward_controls.h"
#include "meta/daily/streaks.h"
#include "play/game_manager.h"
#include "services/bridge/platform.h"
#include "support/game_test.h"
#include "support/purse.h"

namespace mindloft {
namespace {

using namespace std::chrono_literals;

/// The scripted clock starts at ten in the morning.
class DailyTest : public GameTest {
 protected:
  void StartWithBonusDue() {
    StartOnMap(2, [](UserProfile&) { DailyRewards::Instance().Reset(); });
  }
  // The clock moves while the game is shut down, so the absence is noticed at the next start, from
  // whatever was stored before it.
  void ComeBackAfter(std::chrono::minutes absence) {
    host.Shutdown();
    host.PassTime(absence);
    Start();
  }
  void ClaimBonus() {
    Play("wait BonusClaimButton \n tap BonusClaimButton \n tap BonusClaimButton");
    WaitFor(GameState::Map);
  }

  // Records the question number once the window is up. SolveChallenge picks its script by that
  // number, so a challenge has to be opened through here first.
  void OpenChallenge() {
    Play("wait DailyButton \n tap DailyButton \n wait DailyStartButton");
    m_question = GameManager::Instance().GetDailyQuestionNo();
  }
  void StartChallenge() {
    OpenChallenge();
    Play("tap DailyStartButton \n wait 0.5");
    // Each is timed from nought, whatever the ones before took.
    EXPECT_LE(Get<DailyChallengeControls>("DailyCanvas")->GetRemainingTime(), 1);
  }
  void SolveChallenge() {
    Play(LevelScript::Load(m_question).solution);
    WaitFor(GameState::DailyReward, 20);
    LetGo();
  }
  /// Opens and empties the chest, and returns what it showed.
  Purse EmptyChest() {
    // Picture and count are read between the two taps, because the second tap dismisses the chest.
    // The first character of the count label is cut off before the number is parsed.
    Play("wait ChestButton \n tap ChestButton \n wait 1");
    const int count = std::stoi(Get<Label>("RewardCount")->Text().substr(1));
    const Purse shown = Purse::Shown(Get<Image>("RewardPicture")->sprite.Name(), count);
    Play("tap ChestButton");
    return shown;
  }
  void DeclineOffer() { Play("wait NoThanksButton \n tap NoThanksButton \n wait 0.2"); }
  std::string TextOf(std::string_view path) const { return Get<Label>(path)->Text(); }

  int m_question = 0;
};

TEST_F(DailyTest, TwelveDaysOfBonusesAndChallenges) {
  enum class Try { Solve, GiveUp, RunOutOfTime, StartAfterMidnight };
  struct Day {
    int hoursAway;
    Purse bonus;
    Try play;
    /// The streak day that the chest shows, where the challenge is solved.
    int streak;
  };
  using enum Try;
  // The bonus is a ladder of seven steps: the eighth entry pays 75 again, like the first. The
  // fifth step adds nothing to the purse and sets the wheel token instead. A lost challenge leaves
  // the streak where it was, so after the third entry is given up the fourth shows 3. The 48 hours
  // before the last entry put both ladder and streak back to their first step.
  const Day days[] = {{0, {75, 0, 0}, StartAfterMidnight, 1},
                      {24, {0, 1, 0}, Solve, 2},
                      {24, {0, 0, 1}, GiveUp},
                      {24, {0, 2, 0}, Solve, 3},
                      {24, {}, RunOutOfTime},
                      {24, {100, 0, 0}, Solve, 4},
                      {24, {75, 2, 2}, Solve, 5},
                      {24, {75, 0, 0}, Solve, 6},
                      {24, {0, 1, 0}, Solve, 7},
                      {24, {0, 0, 1}, Solve, 1},
                      {24, {0, 2, 0}, Solve, 2},
                      {48, {75, 0, 0}, Solve, 1}};
  fps = 20;
  StartWithBonusDue();
  Purse expected = Purse::Stored();
  for (const Day& day : days) {
    SCOPED_TRACE(&day - days + 1);
    if (day.hoursAway > 0) ComeBackAfter(std::chrono::hours(day.hoursAway));
    ClaimBonus();
    expected += day.bonus;
    // The token appears with the fifth entry, at index 4. It stays at 1 from then on, since
    // nothing in this test spins the wheel.
    EXPECT_EQ(Preferences::GetInt(AppConstants::PlayerPrefKeyLuckyWheelBonus), &day - days >= 4);

    if (day.play == StartAfterMidnight) {
      // Moves the clock to 23:59:50, so the window opens before midnight and the 20 scripted
      // seconds carry it to about 00:00:10 before the start is tapped. StartChallenge does both
      // steps in one go and would leave no room for the jump.
      host.PassTime(24h - 10s - Clock::Now().TimeOfDay());
      OpenChallenge();
      Play("clock +20 \n tap DailyStartButton \n wait 0.5");
    } else {
      StartChallenge();
    }
    if (day.play == GiveUp) {
      Play("tap DailyBackButton \n wait DailyGiveUpButton \n tap DailyGiveUpButton");
    } else if (day.play == RunOutOfTime) {
      Play("wait 60 \n wait DailyNoThanksButton 4 \n tap DailyNoThanksButton");
    } else {
      SolveChallenge();
      Frame();
      EXPECT_EQ(TextOf("StreakDay"), "Day " + std::to_string(day.streak));
      expected += EmptyChest();
      DeclineOffer();
    }
    // Stops at the first wrong purse, because the total runs on and would fail on the following
    // days too.
    ASSERT_EQ(Purse::Stored(), expected);
    EXPECT_EQ(State(), GameState::Map);
    EXPECT_TRUE(Find("DailyTimerButton") && !Find("DailyButton"));
    if (day.play == StartAfterMidnight) {
      // The challenge counts for the day on which it began: it cannot be played again that day.
      Relaunch();
      WaitFor(GameState::Map);
      EXPECT_TRUE(Find("DailyTimerButton") && !Find("DailyButton"));
    }
  }
  EXPECT_EQ(Profile().OpenedLevel, 2);
  std::vector<std::string> signs;
  for (const auto& [className, method, arguments] : host.CallsOf("TJCustomEvent")) {
    // The sign is the ladder step counted from zero, and it sits in the second argument, hence the
    // size check first.
    if (arguments.size() > 1 && std::get<std::string>(arguments[0]) == "universal_sign_click")
      signs.push_back(std::get<Zq::Attributes>(arguments[1]).at("sign"));
  }
  EXPECT_THAT(signs, testing::ElementsAre("0", "1", "2", "3", "4", "5", "6", "0", "1", "2", "3", "0"));
}

// The game is not restarted between days, so the next challenge has to turn up on a map that is
// already open. The set drops repeats, so its 31 entries mean 31 different questions.
TEST_F(DailyTest, EveryDayOfAMonthBringsAChallengeOfItsOwnThatCanBeWonInTime) {
  fps = 20;
  StartOnMap(2);
  // To the first of July, a month of 31 days.
  host.PassTime(21 * 24h);
  std::set<int> questions;
  for (int day = 1; day <= 31; ++day) {
    SCOPED_TRACE(day);
    ASSERT_EQ(Clock::Now().Day(), day);
    if (day == 1) {
      // Only a start uses up the day.
      OpenChallenge();
      Play("tap DailyStart/CloseButton");
      ASSERT_EQ(State(), GameState::Map);
    }
    StartChallenge();
    questions.insert(m_question);
    SolveChallenge();
    EmptyChest();
    DeclineOffer();
    ASSERT_EQ(State(), GameState::Map);
    host.PassTime(24h);
  }
  EXPECT_EQ(questions.size(), 31u);
  EXPECT_EQ(Profile().DailyLevels.size(), 31u);
}

// Closing the window is not a claim, so the bonus is offered again a minute later, this time taken
// by a tap on the first day itself. After that, 23:58 away is too short, and two minutes more
// complete the 24 hours.
TEST_F(DailyTest, TheBonusStaysDueUntilClaimedAndThenRestsFor24Hours) {
  StartWithBonusDue();
  const Purse before = Purse::Stored();
  Play("wait DailyBonus/CloseButton \n tap DailyBonus/CloseButton");
  EXPECT_EQ(State(), GameState::Map);
  EXPECT_EQ(Purse::Stored(), before);

  ComeBackAfter(1min);
  Play("wait 1.5 \n tap Day1");
  WaitFor(GameState::Map);
  EXPECT_EQ(Purse::Stored().coins, before.coins + 75);
  ComeBackAfter(23h + 58min);
  EXPECT_EQ(State(), GameState::Map);
  ComeBackAfter(2min);
  EXPECT_EQ(State(), GameState::DailyReward);
}

TEST_F(DailyTest, AQuickClaimStillSetsOutTheWholeLadder) {
  StartWithBonusDue();
  // A single tap, where ClaimBonus makes two: half a second later days 2 to 7 must already stand
  // at full scale.
  Play("wait BonusClaimButton \n tap BonusClaimButton \n wait 0.5");
  for (int day = 2; day <= 7; ++day) {
    EXPECT_FLOAT_EQ(Find("DailyBonus/Day" + std::to_string(day))->LocalScale().x, 1) << "day " << day;
  }
}

// Neither text is a date; the second names month 13 and day 45. The stored step 7 then has no
// effect either: the bonus is the first step's 75, and the challenge can be played.
TEST_F(DailyTest, DamagedTimesCountAsNone) {
  StartOnMap(2, [](UserProfile&) {
    Preferences::SetString(AppConstants::LAST_REWARD_TIME, "yesterday");
    Preferences::SetInt(AppConstants::LAST_DAILY_REWARD, 7);
    Preferences::SetString(AppConstants::LAST_CHALLENGE_TIME, "2025-13-45T");
  });
  const int coins = Profile().Coin;
  ClaimBonus();
  EXPECT_EQ(Purse::Stored(), (Purse{coins + 75}));
  EXPECT_TRUE(CanTouch("DailyButton"));
}

TEST_F(DailyTest, TimeRunsOutButNotWhileTheHintShowsAndMidnightBringsOneNewTry) {
  fps = 10;
  StartOnMap();
  StartChallenge();
  Play("wait 2 \n tap DailyHintButton");
  EXPECT_EQ(TextOf("DailyHint/Message"), Localization::Find("Hint" + std::to_string(m_question)));
  const std::string left = TextOf("SecondsLeft");
  Wait(5);
  EXPECT_EQ(TextOf("SecondsLeft"), left);
  // Play time is now 0.5 + 2 + 55 = 57.5 seconds. Had the five seconds under the hint counted, it
  // would be 62.5, past the 61.5 by which the button awaited below has to appear.
  Play("tap DailyHintDoneButton \n wait 55");
  EXPECT_FALSE(Find("DailyFail"));
  Play("wait DailyNoThanksButton 4 \n tap DailyNoThanksButton");
  ASSERT_EQ(State(), GameState::Map);

  // Aims half a second short of 23:00:30, so that the frame that follows does not tip the label
  // over to 0:59:29.
  host.PassTime(23h + 30s - Clock::Now().TimeOfDay() - 500ms);
  Frame();
  EXPECT_EQ(TextOf("DailyTimerButton/Label"), "0:59:30");
  // 3571 seconds are 59 minutes 31 seconds, which from about 23:00:29.6 ends just after midnight.
  Play("clock +3571");
  StartChallenge();
  Relaunch();
  WaitFor(GameState::Map);
  EXPECT_FALSE(Find("DailyButton"));
}

// The stored values stand for a streak of 3 won yesterday. With the hint open, the clock jumps
// 54000 seconds, or 15 hours, from ten in the morning to one at night. The win still counts for
// the day it began, so the streak becomes 4, and the new day's challenge is open at once with 5 as
// its reward.
TEST_F(DailyTest, AChallengeKeepsItsDayThroughAPauseAndAMidnight) {
  StartOnMap(2, [](UserProfile&) {
    Preferences::SetString(AppConstants::LAST_CHALLENGE_TIME, (Clock::Now() - 24h).ToString());
    Preferences::SetInt(AppConstants::LAST_REWARD, 3);
  });
  StartChallenge();
  Play(
      "pause 5 \n tap DailyHintButton \n clock +54000 \n wait DailyHintDoneButton \n tap "
      "DailyHintDoneButton");
  SolveChallenge();
  EmptyChest();
  DeclineOffer();
  EXPECT_EQ(Preferences::GetInt(AppConstants::LAST_REWARD), 4);
  EXPECT_TRUE(CanTouch("DailyButton"));
  EXPECT_EQ(DailyChallenge::Instance().availableReward, 5);
}

TEST_F(DailyTest, TheChestPaysAgainOnlyForAFinishedVideoAndNeverStaysBehind) {
  for (const std::string outcome : {"finished", "not-finished", "not-ready"}) {
    SCOPED_TRACE(outcome);
    host.SetSetting("PublisherAdOutcome", "finished");
    // The reset makes the challenge playable again, since the rounds follow one another on the
    // same day.
    StartOnMap(2, [](UserProfile&) { DailyChallenge::Instance().Reset(); });
    Purse expected = Purse::Stored();
    StartChallenge();
    SolveChallenge();
    expected += EmptyChest();
    Play("wait ClaimButton \n setting PublisherAdOutcome " + outcome + "\n tap ClaimButton \n wait 2.5");
    if (outcome == "finished") expected += EmptyChest();
    EXPECT_EQ(Purse::Stored(), expected);
    EXPECT_EQ(State(), GameState::Map);
    EXPECT_FALSE(Scene::FindOfType<DailyRewardControls>(Search::All));
  }
}

}  // namespace
}  // namespace mindloft
