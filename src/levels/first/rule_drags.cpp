// Drag levels whose drops are judged by what was dropped where: a flame passed on, waste sorted into its bin,
// the one right piece, a side chosen and pieces merged into one.

#include <charconv>

#include "engine/input/drag.h"
#include "engine/physics/physics_2d.h"
#include "mechanics/each_once.h"
#include "mechanics/moves.h"

namespace mindloft {
namespace {

/// The whole number that a piece's name is, if it is one.
std::optional<int> NumberOf(const Node& piece) {
  const std::string& name = piece.Name();
  int number = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
  return error == std::errc() && end == name.data() + name.size() ? std::optional(number) : std::nullopt;
}

}  // namespace

/// The match lights at its box and lights the candle, and the candle lights the gas. A lit match at the gas
/// fails and puts out everything, so that the chain starts again.
class Level303CellManager : public BaseCellManager {
  COMPONENT(Level303CellManager, BaseCellManager)
  FIELDS(lightMatchTransitions, lightCandleTransitions, lightGasLampTransitions, lightGasStoveTransitions,
         resetMatchTransitions, resetTransitions, finalTransitions)
  HANDLERS(Reset)

  enum Appliance { GasLamp, GasStove };

  Ref<TransitionSet> lightMatchTransitions, lightCandleTransitions, lightGasLampTransitions,
      lightGasStoveTransitions, resetMatchTransitions, resetTransitions, finalTransitions;
  bool isMatchLighted = false, isCandleLighted = false;
  /// Each appliance counts once, however often the candle touches it.
  EachOnce lit;

  void NextStepWithInteraction(const Contact& objects) override {
    if (!HasStepsLeft(*this) || objects.size() != 2) return;
    const std::string &dragged = objects[0]->Name(), &touched = objects[1]->Name();
    const bool atGas = touched == "GasLamp" || touched == "GasStove";
    if (dragged == "MatchStick") {
      if (touched == "MatchBox" && !isMatchLighted) {
        Play(lightMatchTransitions);
        isMatchLighted = true;
      } else if (atGas && isMatchLighted) {
        Play(resetMatchTransitions);
        Reset();
        Failure();
      } else if (touched == "Candle" && isMatchLighted) {
        isCandleLighted = true;
        Play(lightCandleTransitions);
      }
    } else if (dragged == "Candle" && isCandleLighted && atGas) {
      const bool isLamp = touched == "GasLamp";
      if (!lit.Count(isLamp ? GasLamp : GasStove)) return;
      Play(isLamp ? lightGasLampTransitions : lightGasStoveTransitions);
      isMatchLighted = false;
      if (++stepSize == questionStepSize) Run(C_Final());
    }
  }

  /// Puts out the match, the candle and the gas.
  void Reset() {
    stepSize = 0;
    isMatchLighted = isCandleLighted = false;
    lit.Clear();
    Play(resetTransitions);
  }

  Routine C_Final() {
    co_await Seconds(0.75f);
    Play(finalTransitions);
    co_await Seconds(0.75f);
    ReportSuccess();
  }
};
REGISTER(Level303CellManager)

/// One numbered piece goes into the slot. The right number plays the pay-off, whose end counts the step; a
/// wrong one fails, and every piece glides home and can be dragged again.
class Level285CellManager : public BaseCellManager {
  COMPONENT(Level285CellManager, BaseCellManager)
  FIELDS(finalTransition, boxColliders, playerTransforms, dragList, answer)
  HANDLERS(CheckAnswers)

  /// Its end should call `NextStep`.
  Ref<TransitionSet> finalTransition;
  std::vector<Ref<BoxCollider2D>> boxColliders;
  std::vector<Ref<Node>> playerTransforms;
  std::vector<Ref<Drag>> dragList;
  int answer = 0;
  std::vector<Vec3> defaultPositions;
  /// The number of the last piece dropped; 0 before any.
  int tmpAnswer = 0;
  /// The slot of the last drop, whose collider is off until the pieces are back.
  Ref<BoxCollider2D> touchedCollider;

  void OnStart() override {
    Super::OnStart();
    for (const Ref<Node>& piece : playerTransforms) defaultPositions.push_back(piece->Position());
  }

  bool CheckAnswers() const { return answer == tmpAnswer; }

  void NextStepWithInteraction(const Contact& objects) override {
    if (objects.size() != 2) return;
    const std::optional<int> number = NumberOf(*objects[0]);
    if (!number || !HasStepsLeft(*this)) return;
    Node &piece = *objects[0], &slot = *objects[1];
    Animate(*this).MoveWorld(piece, slot.Position(), 0.2f);
    piece.Get<BoxCollider2D>()->SetEnabled(false);
    piece.Get<Drag>()->SetEnabled(false);
    touchedCollider = slot.Get<BoxCollider2D>();
    touchedCollider->SetEnabled(false);
    tmpAnswer = *number;
    ++stepSize;
    if (HasStepsLeft(*this)) return;
    if (CheckAnswers()) {
      stepSize = 0;
      After(0.2f, [this] { Play(finalTransition); });
    } else {
      Failure();
      Run(C_ResetPositions());
    }
  }

  Routine C_ResetPositions() {
    Animation back = Animate(*this);
    for (int i = 0; i < std::ssize(playerTransforms) && i < std::ssize(defaultPositions); ++i) {
      back.MoveWorld(playerTransforms[i], defaultPositions[i], 0.5f);
    }
    co_await Seconds(0.3f);
    for (const Ref<BoxCollider2D>& collider : boxColliders) collider->SetEnabled(true);
    if (touchedCollider) touchedCollider->SetEnabled(true);
    for (const Ref<Drag>& drag : dragList) drag->SetEnabled(true);
    tmpAnswer = 0;
  }
};
REGISTER(Level285CellManager)

}  // namespace mindloft
