// Levels whose trick is about time rather than place: when to tap, and when to leave the screen alone.

#include <algorithm>

#include <fmt/format.h>

#include "engine/content/field_check.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "mechanics/chance.h"
#include "mechanics/moves.h"

namespace mindloft {

/// Solved by not touching the screen for eight seconds; any touch starts the count again.
class Level84CellManager : public BaseCellManager {
  COMPONENT(Level84CellManager, BaseCellManager)
  FIELDS(effectedObjects, timer)
  HANDLERS(GameSuccess)

  static constexpr float StillSeconds = 8;

  /// Its transitions play once the time is up; they should end with `GameSuccess`.
  Ref<Node> effectedObjects;
  /// Game seconds of stillness still wanted.
  float timer = StillSeconds;
  bool success = false;

  void OnUpdate() override {
    if (success) return;
    if (!Input::Fingers().empty()) timer = StillSeconds;
    timer -= Time::Delta();
    if (!FirstTime(success, timer < 0)) return;
    Play(effectedObjects);
    Log::Info("SUCCESSSSSSSSSSSSSSSSSS");
  }

  void GameSuccess() { ReportSuccess(); }
};
REGISTER(Level84CellManager)

/// One pop-up target. It rises and falls inside its holder, its parent, which the level moves from hole to
/// hole.
class Level58Target : public Component {
  COMPONENT(Level58Target, Component)
  HANDLERS(Tapped)

 public:
  Ref<Node> rect;
  Ref<Image> image;
  Ref<Button> button;
  /// The hole that it holds, or -1.
  int currentPositionIndex = -1;
  bool showing = false;

  void OnStart() override {
    rect = Owner();
    button = Get<Button>();
    image = Get<Image>();
    currentPositionIndex = -1;
  }

  void Show(int index) {
    showing = true;
    currentPositionIndex = index;
    SetTouchable(true);
    button->SetInteractable(true);
    image->SetColor(Color{1, 1, 1, 1});
  }

  void Hide() {
    showing = false;
    currentPositionIndex = -1;
  }

  /// Whether touches reach it at all: not while it sinks, nor below its hole.
  void SetTouchable(bool touchable) {
    button->SetEnabled(touchable);
    if (const Ref<Tappable> tappable = Get<Tappable>()) tappable->SetEnabled(touchable);
  }

  /// Whether a hit now counts: once a rise.
  bool CanBeHit() const { return button->IsEnabled() && button->Interactable(); }

  /// It can be hit once a rise; it fades, and keeps moving through its cycle.
  void Tapped() {
    button->SetInteractable(false);
    SetTouchable(false);
    Animate(*this).FadeAlpha(image, 0, 0.3f);
  }
};
REGISTER(Level58Target)

/// Targets pop up at random holes. Good hits count down to the win; a bad one starts the count again.
class Level58CellManager : public BaseCellManager {
  COMPONENT(Level58CellManager, BaseCellManager)
  FIELDS(stepText, positions, targets)
  HANDLERS(TrueTarget, FalseTarget)

  /// Anchored heights of a target within its holder: up, and down out of sight.
  static constexpr float Up = -100, Down = -450;

  /// Shows the good hits still wanted.
  Ref<Label> stepText;
  /// Where a holder can stand.
  std::vector<Vec3> positions;
  std::vector<Ref<Level58Target>> targets;

  void CheckFields(const FieldCheck& check) const override {
    check.Require(!positions.empty(), "positions", "needs a place for the targets");
  }

  void OnStart() override {
    Super::OnStart();
    UpdateStepText();
    for (int i = 0; i < std::ssize(targets); ++i) StartPlacement(targets[i], i);
  }

  void StartPlacement(Ref<Level58Target> target, int /*index*/) { Run(C_StartPlacement(target)); }

  Routine C_StartPlacement(Ref<Level58Target> target) {
    co_await Seconds(Chance());
    PlaceTarget(target);
    co_await NextFrame();
  }

  /// Raises the target at a free hole, lowers it again and, while hits are wanted, places it anew after a
  /// pause. With no hole free, it sits out until the next pause.
  void PlaceTarget(Ref<Level58Target> target) {
    const int index = RandomPlaceIndex(-1);
    const float delay = 1.5f * Chance();
    Node& holder = *target->Owner().Parent();
    Log::Info(fmt::format("{} + {}", holder.Name(), delay));
    Animation cycle = Animate(target->rect);
    if (index >= 0) {
      holder.SetLocalPosition(positions[index]);
      target->Show(index);
      cycle.MoveAnchored(target->rect, {target->rect->AnchoredPosition().x, Up}, 0.5f).Then(0.5f + Chance());
      // Once it sinks it is too late to hit it, and below its hole nothing can touch it.
      cycle.Call([target] { target->SetTouchable(false); });
      cycle.MoveAnchored(target->rect, {target->rect->AnchoredPosition().x, Down}, 0.3f).Then();
      cycle.Call([target] { target->Hide(); });
    }
    cycle.Then(delay).Call([this, target] {
      if (HasStepsLeft(*this)) PlaceTarget(target);
    });
  }

  /// A hole that no target holds: `candidate`, or the next free one after it. -1 when all are taken.
  int RandomPlaceIndex(int candidate) const {
    const int count = static_cast<int>(positions.size());
    if (candidate < 0) candidate = ChanceIndex(count);
    for (int tried = 0; tried < count; ++tried, candidate = (candidate + 1) % count) {
      const bool taken = std::ranges::any_of(targets, [candidate](const Ref<Level58Target>& other) {
        return other->currentPositionIndex == candidate;
      });
      if (!taken) return candidate;
    }
    return -1;
  }

  void TrueTarget(Ref<Level58Target> target) {
    if (!HasStepsLeft(*this) || !target->CanBeHit()) return;
    NextStep();
    UpdateStepText();
    target->Tapped();
  }

  void FalseTarget(Ref<Level58Target> target) {
    if (!HasStepsLeft(*this) || !target->CanBeHit()) return;
    stepSize = 0;
    UpdateStepText();
    target->Tapped();
  }

  void UpdateStepText() { stepText->SetText(std::to_string(questionStepSize - stepSize)); }
};
REGISTER(Level58CellManager)

/// The final input counts only while the scene holds its window open; outside it, the scene shrugs.
class Level85CellManager : public BaseCellManager {
  COMPONENT(Level85CellManager, BaseCellManager)
  FIELDS(finalTranstionStartTime, failTransitions, successTransitions)
  HANDLERS(AcceptFinalInput, RejectFinalInput)

  /// Seconds from the accepted input to the success.
  float finalTranstionStartTime = 3;
  Ref<TransitionSet> failTransitions, successTransitions;
  bool acceptFinish = false, isFinished = false;

  /// Bound to the scene's events that open and close the window.
  void AcceptFinalInput() { acceptFinish = true; }
  void RejectFinalInput() { acceptFinish = false; }

  void NextStep() override {
    if (isFinished) return;
    if (!acceptFinish) return Play(failTransitions);
    isFinished = true;
    Play(successTransitions);
    acceptFinish = false;
    SucceedAfter(*this, finalTranstionStartTime);
  }
};
REGISTER(Level85CellManager)

/// The level ends a while after its input, whatever the input was.
class Level93CellManager : public BaseCellManager {
  COMPONENT(Level93CellManager, BaseCellManager)
  FIELDS(finalTranstionStartTime)
  HANDLERS(BeginTransitions)

  /// Seconds from the input to the success.
  float finalTranstionStartTime = 3;

  void NextStep() override { SucceedAfter(*this, finalTranstionStartTime); }
  /// Bound in the template where the scene wants a handler that leaves the level as it is.
  void BeginTransitions() {}
};
REGISTER(Level93CellManager)

}  // namespace mindloft
