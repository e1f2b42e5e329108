// Levels whose trick lies in an answer rather than in a gesture: a number typed once its proof is shown, a
// chain of quiz questions, a rating and the year.

#include <cmath>

#include "app/app_constants.h"
#include "engine/platform/clock.h"
#include "engine/platform/preferences.h"
#include "engine/ui/label.h"
#include "mechanics/kinds/input_kinds.h"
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
