// Journey episodes played on panels: a code dialled with a compass, and a picture wiped clean.

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/animation/animation.h"
#include "engine/content/field_check.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "mechanics/detectors/swipe_listener.h"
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

  void CheckFields(const FieldCheck& check) const override {
    check.Require(CompassButtons.size() > 5, "CompassButtons", "needs a button for each digit of the code");
  }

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

/// A swipe over an area wipes its patch away in the swipe's direction. With every patch gone, a button shows;
/// it opens a second panel, whose own button opens the third, and the level is won.
class BJlevel12CellManager : public BaseCellManager {
  COMPONENT(BJlevel12CellManager, BaseCellManager)
  FIELDS(swipeController, dirts, buttonForSecondPanel, secondPanel, thirdPanel)
  HANDLERS(DisplaySecondPanel, DisplayThirdPanel)

 public:
  /// Its areas, in the order of the patches.
  Ref<SwipeListener> swipeController;
  std::vector<Ref<Image>> dirts;
  /// Hidden until every patch is gone.
  Ref<Button> buttonForSecondPanel;
  Ref<Node> secondPanel, thirdPanel;
  std::vector<bool> isClean;

  void CheckFields(const FieldCheck& check) const override {
    check.Require(!swipeController || swipeController->SwipeAreas.size() == dirts.size(), "dirts",
                  "needs one for each swipe area");
  }

  void OnStart() override {
    BaseCellManager::OnStart();
    isClean.assign(dirts.size(), false);
    swipeController->OnFingerSwipeEvent.Add(this, &Self::OnFingerSwipe);
  }

  void OnFingerSwipe(char swipeDirection, int areaIndex) {
    if (areaIndex < 0 || areaIndex >= std::ssize(dirts) || isClean[areaIndex]) return;
    isClean[areaIndex] = true;
    Run(CleanDirtCoroutine(dirts[areaIndex], swipeDirection));
    if (std::ranges::find(isClean, false) != isClean.end()) return;
    Animate(*this).RealTime().Then(0.5f).Call([this] {
      Play(TransitionsOf(Owner()));
      buttonForSecondPanel->Owner().SetActive(true);
    });
  }

  void DisplaySecondPanel() { Play(TransitionsOf(secondPanel)); }

  void DisplayThirdPanel() {
    Play(TransitionsOf(thirdPanel));
    Animate(*this).RealTime().Then(2).Call([this] { ReportSuccess(); });
  }

  /// The patch shrinks towards the side that the swipe went to. Runs with the level, and ends with it.
  Routine CleanDirtCoroutine(Ref<Image> image, char direction) {
    switch (direction) {
      case 'E':
        image->fill = FillMethod::Horizontal, image->fillReversed = true;
        break;
      case 'W':
        image->fill = FillMethod::Horizontal, image->fillReversed = false;
        break;
      case 'N':
        image->fill = FillMethod::Vertical, image->fillReversed = true;
        break;
      case 'S':
        image->fill = FillMethod::Vertical, image->fillReversed = false;
        break;
      default:
        break;
    }
    constexpr float WipeSeconds = 0.5f;
    for (float t = 0; t < WipeSeconds; t += Time::Delta()) {
      image->fillAmount = 1 - t / WipeSeconds;
      co_await NextFrame();
    }
    image->fillAmount = 0;
  }
};
REGISTER(BJlevel12CellManager)

}  // namespace mindloft
