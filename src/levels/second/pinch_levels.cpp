// Levels that are won by zooming: a pinch on an invisible shield, watched until its scale passes a mark.

#include <string>

#include "engine/platform/clock.h"
#include "engine/ui/label.h"
#include "mechanics/field_rules.h"
#include "mechanics/pinch_mark.h"

namespace mindloft {

/// Plays what the pinch changes, once the shield has passed the level's mark.
class ScaleTransitionsCellManager : public PinchMarkCellManager {
  COMPONENT(ScaleTransitionsCellManager, PinchMarkCellManager)
  FIELDS(scaleTransitions)

 public:
  /// Ends by calling `NextStep`.
  Ref<TransitionSet> scaleTransitions;

 protected:
  void OnPassed() override { Play(scaleTransitions); }
};
REGISTER(ScaleTransitionsCellManager)

/// A squeeze of the shield plays what it shrinks.
class Level701CellManager : public ScaleTransitionsCellManager {
  COMPONENT(Level701CellManager, ScaleTransitionsCellManager)
  PinchMark Mark() const override { return {.scale = 0.8f, .above = false}; }
};
REGISTER(Level701CellManager)

/// A small spread of the shield plays what it grows.
class Level710CellManager : public ScaleTransitionsCellManager {
  COMPONENT(Level710CellManager, ScaleTransitionsCellManager)
  PinchMark Mark() const override { return {.scale = 1.1f}; }
};
REGISTER(Level710CellManager)

/// A spread of the shield zooms in; the scene can zoom out again, and then a new spread zooms in anew.
class Level730CellManager : public PinchMarkCellManager {
  COMPONENT(Level730CellManager, PinchMarkCellManager)
  FIELDS(scaleInTransitions)
  HANDLERS(Reset)

  Ref<TransitionSet> scaleInTransitions;

  PinchMark Mark() const override { return {.scale = 1.1f}; }
  void OnPassed() override { Play(scaleInTransitions); }

  void Reset() {
    solvedBool = false;
    shield->SetLocalScale(1);
  }
};
REGISTER(Level730CellManager)

/// The ants grow with the pinch, and keep the size at which they became strong enough.
class Level742CellManager : public PinchMarkCellManager {
  COMPONENT(Level742CellManager, PinchMarkCellManager)
  FIELDS(ants, finalTransitions)

  Ref<Node> ants;
  /// Ends by calling `NextStep`.
  Ref<TransitionSet> finalTransitions;

  PinchMark Mark() const override { return {.scale = 1.25f}; }

  void OnUpdate() override {
    if (!solvedBool) FollowScale(*shield, {ants});
    PinchMarkCellManager::OnUpdate();
  }

  void OnPassed() override {
    FreezePinch(*shield);
    Play(finalTransitions);
  }
};
REGISTER(Level742CellManager)

/// Each shield plays its own set when a spread takes it past the mark, until the scene says it is solved.
class Level685CellManager : public BaseCellManager {
  COMPONENT(Level685CellManager, BaseCellManager)
  FIELDS(shieldA, shieldB, zoomATransitions, zoomBTransitions)
  HANDLERS(Reset, QuestionSolved)

  static constexpr PinchMark Mark{.scale = 1.2f};

  Ref<Node> shieldA, shieldB;
  Ref<TransitionSet> zoomATransitions, zoomBTransitions;
  bool solvedBool = false;
  /// Whether each shield is past the mark: its set plays once a crossing, not in every frame above it.
  bool isPastA = false, isPastB = false;

  void CheckFields(const FieldCheck& check) const override {
    for (const auto& [shield, field] : {std::pair{&shieldA, "shieldA"}, {&shieldB, "shieldB"}})
      check.Require(FieldRules::PinchCanReach(**shield, Mark.scale, true), field, "its pinch cannot spread it past the mark");
  }

  void OnUpdate() override {
    if (solvedBool) return;
    PlayAtEachCrossing(isPastA, *shieldA, Mark, zoomATransitions);
    PlayAtEachCrossing(isPastB, *shieldB, Mark, zoomBTransitions);
  }

  void Reset() {
    for (const Ref<Node>& shield : {shieldA, shieldB}) shield->SetLocalScale(1);
  }
  void QuestionSolved() { solvedBool = true; }
};
REGISTER(Level685CellManager)

/// Three shields, each with its own set, which plays when a spread takes it past the mark. The scene says
/// which one solved it; `yearText` shows this year.
class Level783CellManager : public BaseCellManager {
  COMPONENT(Level783CellManager, BaseCellManager)
  FIELDS(shieldCorrect, shieldFakeRight, shieldFakeLeft, shieldCorrectTransitions, shieldFakeRightTransitions,
         shieldFakeLeftTransitions, yearText)
  HANDLERS(Reset, QuestionSolved)

  static constexpr PinchMark Mark{.scale = 1.1f};

  Ref<Node> shieldCorrect, shieldFakeRight, shieldFakeLeft;
  Ref<TransitionSet> shieldCorrectTransitions, shieldFakeRightTransitions, shieldFakeLeftTransitions;
  Ref<Label> yearText;
  bool solvedBool = false;
  /// Whether each shield is past the mark: its set plays once a crossing, not in every frame above it.
  bool isPastCorrect = false, isPastFakeRight = false, isPastFakeLeft = false;

  void CheckFields(const FieldCheck& check) const override {
    for (const auto& [shield, field] : {std::pair{&shieldCorrect, "shieldCorrect"},
                                        {&shieldFakeRight, "shieldFakeRight"},
                                        {&shieldFakeLeft, "shieldFakeLeft"}})
      check.Require(FieldRules::PinchCanReach(**shield, Mark.scale, true), field, "its pinch cannot spread it past the mark");
  }

  void OnStart() override {
    BaseCellManager::OnStart();
    // The clock that setting the device's time does not move.
    yearText->SetText(std::to_string(Clock::Now().Year()));
  }

  void OnUpdate() override {
    if (solvedBool) return;
    PlayAtEachCrossing(isPastCorrect, *shieldCorrect, Mark, shieldCorrectTransitions);
    PlayAtEachCrossing(isPastFakeRight, *shieldFakeRight, Mark, shieldFakeRightTransitions);
    PlayAtEachCrossing(isPastFakeLeft, *shieldFakeLeft, Mark, shieldFakeLeftTransitions);
  }

  void Reset() {
    for (const Ref<Node>& shield : {shieldCorrect, shieldFakeRight, shieldFakeLeft}) shield->SetLocalScale(1);
  }
  void QuestionSolved() { solvedBool = true; }
};
REGISTER(Level783CellManager)

}  // namespace mindloft
