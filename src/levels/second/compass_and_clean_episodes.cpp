// Journey episodes played on panels: a code dialled with a compass, and a picture wiped clean.

#include <glm/trigonometric.hpp>

#include <cmath>
#include <string>

#include "engine/ui/label.h"
#include "mechanics/moves.h"
#include "mechanics/transition_lists.h"

namespace mindloft {

/// Each button round the compass turns the needle towards it, then adds its own number to the entry; four
/// digits are judged. Beside it, a card to read, on a panel of its own.
class BJLevel8CellManager : public BaseCellManager {
  COMPONENT(BJLevel8CellManager, BaseCellManager)
  FIELDS(Compass, CompassButtons, PasswordText, SecondPanel, ThirdPanel, spinSpeed, isFinalized)
  HANDLERS(OnButtonClicked, IdentityClicked, MinimizeSecondPanel, CompassClicked, MinimizeThirdPanel)

 public:
  enum class BjCell8CompassState { None, CompassMoving, EvaluatingEntry, Finalized };

  /// The needle, which points up at 0 degrees.
  Ref<Node> Compass;
  /// A button's index is its digit.
  std::vector<Ref<Node>> CompassButtons;
  Ref<Label> PasswordText;
  /// The card's panel and the compass's.
  Ref<Node> SecondPanel, ThirdPanel;
  /// Degrees, and degrees a second.
  float TargetCompassAngle = 0, CurrentCompassAngle = 0, spinSpeed = 100;
  BjCell8CompassState CurrentCellState = BjCell8CompassState::None;
  std::vector<Ref<TransitionSet>> SecondPanelTransitions, ThirdPanelTransitions;
  /// Set by the right code, which then stays.
  bool isFinalized = false;

  static constexpr char Code[] = "5210";

  void OnStart() override {
    BaseCellManager::OnStart();
    SecondPanelTransitions = AllTransitionsOf(*SecondPanel);
    ThirdPanelTransitions = AllTransitionsOf(*ThirdPanel);
  }

  void OnButtonClicked(int buttonIndex) {
    if (CurrentCellState != BjCell8CompassState::None) return;
    Play(TransitionsOf(CompassButtons.at(buttonIndex)));
    Run(MoveCompass(buttonIndex));
  }

  void IdentityClicked() { PlayNth(SecondPanelTransitions, 0); }
  void MinimizeSecondPanel() { PlayNth(SecondPanelTransitions, 1); }
  void CompassClicked() { PlayNth(ThirdPanelTransitions, 0); }

  /// The first press clears what has been dialled, the next closes the panel.
  void MinimizeThirdPanel() {
    if (!PasswordText->Text().empty() && !isFinalized) return PasswordText->SetText("");
    PlayNth(ThirdPanelTransitions, 1);
  }

  /// From the x axis to `to - from`: 0 to 180 above `from`, and 0 to -180 below it.
  static float AngleBetweenVector2(Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    return glm::degrees(std::atan2(way.y, way.x));
  }

  Routine MoveCompass(int index) {
    CurrentCellState = BjCell8CompassState::CompassMoving;
    TargetCompassAngle = AngleBetweenVector2({0, 0}, CompassButtons.at(index)->LocalPosition()) - 90;
    if (TargetCompassAngle < 0) TargetCompassAngle += 360;
    // The shorter way round, and never past the button, however long a frame is.
    while (true) {
      const float ahead = std::remainder(CurrentCompassAngle - TargetCompassAngle, 360.f);
      const float turn = spinSpeed * Time::Delta();
      const bool there = std::abs(ahead) <= turn;
      CurrentCompassAngle = there ? TargetCompassAngle : CurrentCompassAngle - std::copysign(turn, ahead);
      if (CurrentCompassAngle < 0) CurrentCompassAngle += 360;
      if (CurrentCompassAngle >= 360) CurrentCompassAngle -= 360;
      Compass->SetAngle(CurrentCompassAngle);
      if (there) break;
      co_await NextFrame();
    }

    PasswordText->SetText(PasswordText->Text() + std::to_string(index));
    // A button of two digits must not carry the entry past the judgement.
    if (PasswordText->Text().size() >= 4) {
      CurrentCellState = BjCell8CompassState::EvaluatingEntry;
      if (PasswordText->Text() == Code) {
        isFinalized = true;
        CurrentCellState = BjCell8CompassState::Finalized;
        ReportSuccess();
        co_return;
      }
      ReportFailure();
      co_await Seconds(0.5f);
      PasswordText->SetText("");
    }
    CurrentCellState = BjCell8CompassState::None;
  }
};
REGISTER(BJLevel8CellManager)

}  // namespace mindloft
