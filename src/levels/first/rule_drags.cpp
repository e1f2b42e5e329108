// Drag levels whose drops are judged by what was dropped where: a flame passed on, waste sorted into its bin,
// the one right piece, a side chosen and pieces merged into one.

#include <charconv>
#include <set>

#include "app/util/utility_extensions.h"
#include "engine/audio/audio_source.h"
#include "engine/content/field_check.h"
#include "engine/input/drag.h"
#include "engine/physics/physics_2d.h"
#include "engine/ui/image.h"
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

/// Either side is an answer: a drop on "Left" plays the left transitions, any other the right ones, and
/// every drop starts the finale, whose end is expected to count the one step.
class Level330CellManager : public BaseCellManager {
  COMPONENT(Level330CellManager, BaseCellManager)
  FIELDS(leftTransitions, rightTransitions, enableDisableTransitions, finalTransitions)

  Ref<TransitionSet> leftTransitions, rightTransitions, enableDisableTransitions, finalTransitions;

  void CheckFields(const FieldCheck& check) const override {
    // The level counts no step of its own, so only the finale's one can end it.
    check.Require(questionStepSize == 1, "questionStepSize", "must be 1: the drops themselves count nothing");
  }

  void NextStepWithInteraction(const Contact& objects) override {
    if (!HasStepsLeft(*this) || objects.size() != 2) return;
    Log::Info(std::to_string(stepSize) + " Player: " + objects[0]->Name() + " Target: " + objects[1]->Name());
    if (stepSize == 0) Play(enableDisableTransitions);
    Play(objects[1]->Name() == "Left" ? leftTransitions : rightTransitions);
    if (stepSize + 1 == questionStepSize) Play(finalTransitions);
  }
};
REGISTER(Level330CellManager)

/// Pieces merge into one copy: the first merge shows the copy with the images of its two pieces, the second
/// completes it, and the finale counts the last step.
class Level331CellManager : public BaseCellManager {
  COMPONENT(Level331CellManager, BaseCellManager)
  FIELDS(finalTransitions, finalObjectCopy, finalObjectCopyImages, sfx)

  Ref<TransitionSet> finalTransitions;
  /// Hidden until the first merge.
  Ref<Node> finalObjectCopy;
  /// One for each piece, by the number that is the piece's name.
  std::vector<Ref<Image>> finalObjectCopyImages;
  Ref<AudioSource> sfx;

  /// The copy's image of that piece, if the piece's name is the number of one.
  Ref<Image> ImageOf(const Node& piece) const {
    const std::optional<int> index = NumberOf(piece);
    if (!index || *index < 0 || *index >= std::ssize(finalObjectCopyImages)) return nullptr;
    return finalObjectCopyImages[*index];
  }

  void NextStepWithInteraction(const Contact& objects) override {
    if (!HasStepsLeft(*this) || objects.size() != 2) return;
    Node &dragged = *objects[0], &touched = *objects[1];
    if (stepSize == 0) {
      const Ref<Image> touchedImage = ImageOf(touched), draggedImage = ImageOf(dragged);
      if (!touchedImage || !draggedImage) return;
      finalObjectCopy->SetActive(true);
      finalObjectCopy->SetPosition(touched.Position());
      touchedImage->SetEnabled(true);
      draggedImage->SetEnabled(true);
      touched.Destroy();
      dragged.Destroy();
    } else if (stepSize == 1) {
      Node& piece = &dragged == finalObjectCopy.Get() ? touched : dragged;
      if (!ImageOf(piece)) return;
      for (const Ref<Image>& image : finalObjectCopyImages) image->SetEnabled(true);
      piece.Destroy();
    }
    Play(sfx);
    ++stepSize;
    if (stepSize + 1 == questionStepSize) Run(C_Final());
  }

  Routine C_Final() {
    co_await Seconds(0.25f);
    Play(finalTransitions);
    co_await Seconds(0.75f);
    NextStep();
  }
};
REGISTER(Level331CellManager)

/// One piece that a bin accepts.
struct DragItem {
  RECORD(DragItem)
  FIELDS(name, transition)

  /// The piece's node name.
  std::string name;
  /// Plays when the piece is accepted.
  Ref<TransitionSet> transition;
  bool done = false;
};

/// Waste goes into its bin: each accepted piece counts once, 0.75 s after it lands. A piece in the wrong bin
/// changes nothing.
class Level342CellManager : public BaseCellManager {
  COMPONENT(Level342CellManager, BaseCellManager)
  FIELDS(trashItems, recycleItems)

  std::vector<DragItem> trashItems, recycleItems;

  void CheckFields(const FieldCheck& check) const override {
    std::set<std::string> names;
    for (const auto& [list, field] :
         {std::pair{&trashItems, "trashItems"}, {&recycleItems, "recycleItems"}}) {
      for (const DragItem& item : *list) {
        check.Require(names.insert(item.name).second, field,
                      "names a piece twice, which one drop would count twice");
      }
    }
  }

  void NextStepWithInteraction(const Contact& objects) override {
    UtilityExtensions::Print(
        this, "step size: " + std::to_string(stepSize) + "/" + std::to_string(questionStepSize));
    if (!HasStepsLeft(*this) || objects.size() != 2) return;
    const std::string& bin = objects[1]->Name();
    std::vector<DragItem>* items = bin == "Trash"       ? &trashItems
                                   : bin == "Recycling" ? &recycleItems
                                                        : nullptr;
    if (!items) return;
    for (DragItem& item : *items) {
      if (item.name != objects[0]->Name() || item.done) continue;
      item.done = true;
      Play(item.transition);
      After(0.75f, [this] { NextStep(); });
    }
  }
};
REGISTER(Level342CellManager)

}  // namespace mindloft
