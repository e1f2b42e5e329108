// Levels that are solved by moving the phone: turning it over, tilting it, or shaking it.

#include "engine/input/drag.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "mechanics/detectors/pose_watch.h"
#include "mechanics/kinds/input_kinds.h"
#include "mechanics/moves.h"

namespace mindloft {

/// A small press: the start button opens it, the bin goes in, and the button or a shake works the press.
class Level65CellManager : public BaseCellManager {
  COMPONENT(Level65CellManager, BaseCellManager)
  FIELDS(top, bin, pressArea, pressedButtonSprite, unPressedButtonSprite, startButton)
  HANDLERS(OpenPresser, Shaked, FinalTransition)

  Ref<Node> top, bin, pressArea;
  Sprite pressedButtonSprite, unPressedButtonSprite;
  Ref<Image> startButton;
  bool pressing = false, binTaken = false;

  /// With the bin in, one step is left: the press.
  bool BinIsIn() const { return stepSize + 1 == questionStepSize; }

  void OpenPresser() {
    startButton->sprite = pressedButtonSprite;
    Animate(*this).MoveY(top, 335, 1).Then().Call([this] {
      pressArea->SetActive(!binTaken);
      startButton->sprite = unPressedButtonSprite;
    });
    if (!BinIsIn()) return;
    startButton->Get<Button>()->SetInteractable(false);
    Shaked();
  }

  /// The bin goes in once, and the press area then stays hidden, so that nothing takes it back.
  void NextStepWithInteraction(const Contact& objects) override {
    if (objects.size() != 2 || !FirstTime(binTaken, true)) return;
    bin->Get<Drag>()->SetInteractable(false);
    pressArea->SetActive(false);
    Animate(*this).MoveWorld(bin, pressArea->Position(), 0.5f).Then().Call([this] { ++stepSize; });
  }

 public:
  /// Before the bin is in, a shake has nothing to press.
  void Shaked() {
    if (pressing || !BinIsIn()) return;
    pressing = true;
    Animate(*this)
        .Scale(bin, Vec2(1.6666667f, -0.25333333f), 0.5f)
        .MoveY(bin, bin->LocalPosition().y - 120, 0.5f)
        .MoveY(top, top->LocalPosition().y - 250, 0.5f)
        .Then()
        .Call([this] {
          if (++stepSize == questionStepSize) FinalTransition();
        });
  }

  void FinalTransition() {
    Animate(*this)
        .Move(bin, Vec3(-300, -600, 0), 1)
        .Rotate(bin, Vec3(0, 0, 10), 1)
        .MoveY(top, 335, 1)
        .Then()
        .Call([this] { ReportSuccess(); });
  }
};
REGISTER(Level65CellManager)

/// Counts a shake of the device along its length only, from top to bottom.
class Level65ShakeListener : public Component {
  COMPONENT(Level65ShakeListener, Component)
  FIELDS(ShakeDetectionThreshold, MinShakeInterval, cellManager)

  /// In g.
  float ShakeDetectionThreshold = 3.2f;
  /// Real seconds between two counted shakes.
  float MinShakeInterval = 0.2f;
  Ref<Level65CellManager> cellManager;
  float sqrShakeDetectionThreshold = 0;
  double timeSinceLastShake = 0;

  void OnStart() override { sqrShakeDetectionThreshold = ShakeDetectionThreshold * ShakeDetectionThreshold; }

  void OnUpdate() override {
    const float along = Input::Acceleration().y;
    if (along * along < sqrShakeDetectionThreshold) return;
    if (Time::UnscaledNow() < timeSinceLastShake + MinShakeInterval) return;
    timeSinceLastShake = Time::UnscaledNow();
    cellManager->Shaked();
  }
};
REGISTER(Level65ShakeListener)

/// Turning the phone over plays the pay-off; success follows, with or without one.
class Level382CellManager : public PoseWatchCellManager {
  COMPONENT(Level382CellManager, PoseWatchCellManager)
  FIELDS(finalTransition, finalTransitionTime)

  Ref<Node> finalTransition;
  float finalTransitionTime = 0.6f;
  bool deviceUpsideDown = false;

  void OnUpdate() override {
    if (!FirstPose(deviceUpsideDown, {DeviceOrientation::PortraitUpsideDown}, 0)) return;
    RunFinale(*this, 0, TransitionsOf(finalTransition), finalTransitionTime);
  }
};
REGISTER(Level382CellManager)

enum class Level63GameState { None, Starting, ReadRotation, Success, Finalized };

/// Tilting the phone to either side, after a second's grace, plays the pay-off, and a second later wins.
class Level63CellManager : public BaseCellManager {
  COMPONENT(Level63CellManager, BaseCellManager)
  FIELDS(TransitionContainer, leftTransitionContainer)

  /// Its transitions play at a roll to the right, and at one to the left unless the left has its own.
  Ref<Node> TransitionContainer, leftTransitionContainer;
  Ref<TransitionSet> transitions, leftTransitions;
  float timer = 0;
  Level63GameState currentGameState = Level63GameState::None;

  void OnStart() override {
    BaseCellManager::OnStart();
    GyroUtility::ResetRotation();
    transitions = TransitionsOf(TransitionContainer);
    leftTransitions = leftTransitionContainer ? TransitionsOf(leftTransitionContainer) : transitions;
  }

  /// Once the level is won it is still, so nothing plays on under the win panel.
  void OnUpdate() override {
    using enum Level63GameState;
    switch (currentGameState) {
      case None:
        Wait(1, Starting);
        break;
      case Starting:
        if (TimeIsUp()) currentGameState = ReadRotation;
        break;
      case ReadRotation:
        if (GyroUtility::IsRolledLeft(0)) {
          Play(leftTransitions);
        } else if (GyroUtility::IsRolledRight(0)) {
          Play(transitions);
        } else {
          break;
        }
        Wait(1, Success);
        break;
      case Success:
        if (!TimeIsUp()) break;
        currentGameState = Finalized;
        ReportSuccess();
        break;
      case Finalized:
        break;
    }
  }

  void Wait(float seconds, Level63GameState next) {
    timer = seconds;
    currentGameState = next;
  }
  bool TimeIsUp() { return (timer -= Time::Delta()) < 0; }
};
REGISTER(Level63CellManager)

/// Once the phone has been upside down, the confirming input plays the pay-off and wins.
class Level95CellManager : public BaseCellManager {
  COMPONENT(Level95CellManager, BaseCellManager)
  FIELDS(effectedObjects, finalTranstionStartTime)
  HANDLERS(BeginTransitions)

  Ref<Node> effectedObjects;
  float finalTranstionStartTime = 3;
  bool isChangeOriantation = false, upsideDownBool = false;

  /// The platform's own reading of the pose; once seen upside down, it stays seen.
  void OnUpdate() override {
    if (!isChangeOriantation && Input::Orientation() == DeviceOrientation::PortraitUpsideDown) {
      upsideDownBool = true;
    }
  }

  void NextStep() override {
    if (!upsideDownBool) return;
    BeginTransitions();
    SucceedAfter(*this, finalTranstionStartTime);
  }

  void BeginTransitions() {
    Play(effectedObjects);
    isChangeOriantation = true;
  }
};
REGISTER(Level95CellManager)

/// The shake kind, with its hint of a shaking phone shown a second after the start.
class Level397CellManager : public ShakeInputCellManager {
  COMPONENT(Level397CellManager, ShakeInputCellManager)
  FIELDS(_shakeAnim)
  HANDLERS(ActivateShakeAnimation)

  Ref<Node> _shakeAnim;

  void OnStart() override {
    ShakeInputCellManager::OnStart();
    After(1, [this] { ActivateShakeAnimation(); });
  }

  void ActivateShakeAnimation() { _shakeAnim->SetActive(true); }
};
REGISTER(Level397CellManager)

}  // namespace mindloft
