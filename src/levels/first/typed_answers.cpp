// Levels whose trick lies in an answer rather than in a gesture: a number typed once its proof is shown, a
// chain of quiz questions, a rating and the year.

#include <cmath>

#include "app/app_constants.h"
#include "engine/platform/clock.h"
#include "engine/platform/preferences.h"
#include "engine/ui/label.h"
#include "mechanics/each_once.h"
#include "mechanics/field_rules.h"
#include "mechanics/kinds/input_kinds.h"
#include "mechanics/proven_number.h"
#include "services/analytics_manager.h"

namespace mindloft {

/// Counts its label up to this year. It only animates; the level's own logic judges the answer, and takes
/// the year from here, so that the answer is right in every year.
class Level74CellManager : public Component {
  COMPONENT(Level74CellManager, Component)
  FIELDS(start, end, countText, answerLogic)
  HANDLERS(StartCountDown)

  /// The number shown first, and the year that it counts to.
  int start = 0, end = 0;
  Ref<Label> countText;
  /// Its answer becomes this year when the level starts.
  Ref<NumberInputCellManager> answerLogic;

  /// The year by the clock that setting the device's time does not move.
  static int ThisYear() { return Clock::Now().Year(); }

  void OnStart() override {
    end = ThisYear();
    if (answerLogic) answerLogic->answer = end;
  }

  void StartCountDown() {
    end = ThisYear();
    Animate(*this).Value(static_cast<float>(start), static_cast<float>(end), 1, [this](float value) {
      start = static_cast<int>(std::lround(value));
      countText->SetText(std::to_string(start));
    });
  }
};
REGISTER(Level74CellManager)

/// The number counts once two pairs of pieces have met: each pair stays where it met and plays its own
/// transitions.
class Level37CellManager : public BaseCellManager {
  COMPONENT(Level37CellManager, BaseCellManager)
  FIELDS(answer, showYourProofTransitions)

  static constexpr int MergesToMake = 2;

  int answer = 0;
  /// The reply to the right number before both merges.
  Ref<TransitionSet> showYourProofTransitions;
  int tempMergeCounter = 0;
  bool allColorsOpened = false;

  void NextStepWithInteraction(const Contact& objects) override {
    if (objects.size() != 2) return;
    LogContact(objects);
    for (const Ref<Node>& piece : objects) {
      LockPiece(*piece);
      Play(TransitionsOf(piece));
    }
    if (++tempMergeCounter == MergesToMake) allColorsOpened = true;
  }

  void NextStepWithValues(const std::vector<std::string>& values) override {
    JudgeProvenNumber(*this, values, answer, allColorsOpened, showYourProofTransitions);
  }
};
REGISTER(Level37CellManager)

/// The number counts once two different bubbles have burst, however many burst after them.
class Level56CellManager : public BaseCellManager {
  COMPONENT(Level56CellManager, BaseCellManager)
  FIELDS(answer, showYourProofTransitions)
  HANDLERS(Blast)

  static constexpr int BubblesToBurst = 2;

  int answer = 0;
  /// The reply to the right number before the bubbles have burst.
  Ref<TransitionSet> showYourProofTransitions;
  EachOnce burst;
  int blastCounter = 0;
  bool allBubbblesBlasted = false;

  /// Bound to each bubble's burst, with a number of its own.
  void Blast(int bubble) {
    burst.Count(bubble);
    blastCounter = burst.Size();
    if (blastCounter >= BubblesToBurst) allBubbblesBlasted = true;
  }

  void NextStepWithValues(const std::vector<std::string>& values) override {
    JudgeProvenNumber(*this, values, answer, allBubbblesBlasted, showYourProofTransitions);
  }
};
REGISTER(Level56CellManager)

/// A chain of questions, one panel each. A right answer moves on to the next, and a wrong one fails and
/// leaves the player on the same question.
class Level54CellManager : public BaseCellManager {
  COMPONENT(Level54CellManager, BaseCellManager)
  FIELDS(questions, correctAnswers)

  /// One of each for every step, in order.
  std::vector<Ref<Node>> questions, correctAnswers;
  /// While one panel gives way to the next, answers go unheard.
  bool isSwitching = false;

  void CheckFields(const FieldCheck& check) const override {
    for (const auto& [list, field] :
         {std::pair{&questions, "questions"}, {&correctAnswers, "correctAnswers"}})
      check.Require(FieldRules::AllOfLength(questionStepSize, *list), field, "needs one for each question");
  }

  void NextStep() override {
    if (isSwitching || !HasStepsLeft(*this)) return;
    Play(correctAnswers.at(stepSize));
    ++stepSize;
    if (HasStepsLeft(*this)) {
      Run(C_ShowNextQuestion());
    } else {
      SucceedAfter(*this, 0.9f);
    }
  }

  void Failure() override {
    if (!isSwitching && HasStepsLeft(*this)) ReportFailure();
  }

  Routine C_ShowNextQuestion() {
    isSwitching = true;
    co_await Seconds(0.8f);
    questions.at(stepSize - 1)->SetActive(false);
    co_await Seconds(0.2f);
    questions.at(stepSize)->SetActive(true);
    isSwitching = false;
  }
};
REGISTER(Level54CellManager)

/// Solved by rating the game: any number of stars will do.
class Level5CellManager : public BaseCellManager {
  COMPONENT(Level5CellManager, BaseCellManager)
  FIELDS(targetText)
  HANDLERS(RateButton)

  /// Shows the stars given, as a number.
  Ref<Label> targetText;

  void RateButton(int rate) {
    static constexpr const AppConstants::Configured* tokens[] = {
        &AppConstants::ADJUST_TOKEN_ANDROID_RATE_1, &AppConstants::ADJUST_TOKEN_ANDROID_RATE_2,
        &AppConstants::ADJUST_TOKEN_ANDROID_RATE_3, &AppConstants::ADJUST_TOKEN_ANDROID_RATE_4,
        &AppConstants::ADJUST_TOKEN_ANDROID_RATE_5};
    const bool isStarCount = rate >= 1 && rate <= std::ssize(tokens);
    if (isStarCount && Preferences::GetInt(AppConstants::PlayerPrefKeyRate + std::to_string(rate)) == 0) {
      AnalyticsManager::Instance().AdjustTrackEvent((*tokens[rate - 1])());
    }
    targetText->SetText(std::to_string(rate));
    NextStep();
  }
};
REGISTER(Level5CellManager)

}  // namespace mindloft
