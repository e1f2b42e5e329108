// Levels that are won by zooming: a pinch on an invisible shield, watched until its scale passes a mark.

#include <string>

#include "engine/animation/animation.h"
#include "engine/platform/clock.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "mechanics/detectors/collision_listeners.h"
#include "mechanics/field_rules.h"
#include "mechanics/pinch_mark.h"
#include "mechanics/pinch_size.h"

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

/// A spread of the shield plays the plane's set.
class Level619CellManager : public PinchMarkCellManager {
  COMPONENT(Level619CellManager, PinchMarkCellManager)
  FIELDS(planeTransition)

  /// Ends by calling `NextStep`.
  Ref<TransitionSet> planeTransition;

  PinchMark Mark() const override { return {.scale = 1.2f}; }
  void OnPassed() override { Play(planeTransition); }
};
REGISTER(Level619CellManager)

/// A spread of the shield plays the moon's set; each drop onto a target locks the target and plays the drop's
/// set, and the full count ends the level after a wait.
class Level622CellManager : public PinchMarkCellManager {
  COMPONENT(Level622CellManager, PinchMarkCellManager)
  FIELDS(moonTransition, finalTransition, finalTransitionWaitTime)

  Ref<TransitionSet> moonTransition, finalTransition;
  float finalTransitionWaitTime = 0;

  PinchMark Mark() const override { return {.scale = 1.2f}; }
  void OnPassed() override { Play(moonTransition); }

  void NextStepWithInteraction(const Contact& objects) override {
    if (HasStepsLeft(*this)) {
      if (objects.size() == 2) {
        LockPiece(*objects[1]);
        Play(finalTransition);
      }
      ++stepSize;
    }
    if (stepSize == questionStepSize) SucceedAfter(*this, finalTransitionWaitTime);
  }
};
REGISTER(Level622CellManager)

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

/// Something grows with the pinch until the shield passes the mark; then the pinch stops, and the finale plays.
class GrowUntilMarkCellManager : public PinchMarkCellManager {
  COMPONENT(GrowUntilMarkCellManager, PinchMarkCellManager)
  FIELDS(finalTransitions)

 public:
  /// Ends by calling `NextStep`.
  Ref<TransitionSet> finalTransitions;

  void OnUpdate() override {
    if (!solvedBool) Follow();
    PinchMarkCellManager::OnUpdate();
  }

 protected:
  virtual void Follow() = 0;

  void OnPassed() override {
    FreezePinch(*shield);
    Play(finalTransitions);
  }
};
REGISTER(GrowUntilMarkCellManager)

/// The glove grows at a fifth of the pinch's pace.
class Level673CellManager : public GrowUntilMarkCellManager {
  COMPONENT(Level673CellManager, GrowUntilMarkCellManager)
  FIELDS(punch)

  Ref<Node> punch;

  PinchMark Mark() const override { return {.scale = 2.0f}; }
  void Follow() override { punch->SetLocalScale(shield->LocalScale() * 0.2f); }
};
REGISTER(Level673CellManager)

/// The ants grow with the pinch, and keep the size at which they became strong enough.
class Level742CellManager : public GrowUntilMarkCellManager {
  COMPONENT(Level742CellManager, GrowUntilMarkCellManager)
  FIELDS(ants)

  Ref<Node> ants;

  PinchMark Mark() const override { return {.scale = 1.25f}; }
  void Follow() override { FollowScale(*shield, {ants}); }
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

/// The base of a level whose piece follows the pinch by its size until it is big enough, which is one step;
/// each drop onto a target is another, and the full count runs the finale.
class GrowThenDropCellManager : public BaseCellManager {
  COMPONENT(GrowThenDropCellManager, BaseCellManager)
  FIELDS(shield, scaleTransitions, effectedObject, finalTranstionEndTime)

 public:
  static constexpr PinchMark Mark{.scale = 1.25f};

  Ref<Node> shield;
  Ref<TransitionSet> scaleTransitions, effectedObject;
  float finalTranstionEndTime = 3;
  Vec2 defaultSize{};
  bool solvedBool = false;

  void CheckFields(const FieldCheck& check) const override {
    check.Require(FieldRules::PinchCanReach(*shield, GrowMark().scale, true), "shield", "its pinch cannot spread it past the mark");
  }

  void OnStart() override {
    BaseCellManager::OnStart();
    defaultSize = Follower().Size();
  }

  void OnUpdate() override {
    if (solvedBool) return;
    FollowSize(*shield, Follower(), defaultSize);
    if (!FirstTime(solvedBool, GrowMark().IsPassedBy(*shield))) return;
    FreezePinch(*shield);
    OnGrown();
    if (!scaleTransitions) return;
    Play(scaleTransitions);
    if (++stepSize == questionStepSize) RunFinale(*this, 0, effectedObject, finalTranstionEndTime);
  }

  void NextStepWithInteraction(const Contact& objects) override {
    if (HasStepsLeft(*this)) {
      if (objects.size() == 2) {
        LockPiece(*objects[1]);
        PlayFirstInChildren(objects[1]);
        OnDropped(objects[0], objects[1]);
      }
      ++stepSize;
    }
    if (stepSize == questionStepSize) RunFinale(*this, 0, effectedObject, finalTranstionEndTime);
  }

 protected:
  virtual Node& Follower() const = 0;
  virtual PinchMark GrowMark() const { return Mark; }
  virtual void OnGrown() {}
  virtual void OnDropped(Ref<Node> /*piece*/, Ref<Node> /*touched*/) {}
};
REGISTER(GrowThenDropCellManager)

/// The moon takes drops only once it has grown, and then flies onto what it meets.
class Level656CellManager : public GrowThenDropCellManager {
  COMPONENT(Level656CellManager, GrowThenDropCellManager)
  FIELDS(moon, moonCollisionEnterListener)

  Ref<Node> moon;
  Ref<CollisionEnterListener> moonCollisionEnterListener;

  Node& Follower() const override { return *moon; }
  PinchMark GrowMark() const override { return {.scale = 1.2f}; }
  void OnGrown() override { moonCollisionEnterListener->SetEnabled(true); }
  void OnDropped(Ref<Node> piece, Ref<Node> touched) override { Animate(*this).MoveOnto(piece, touched, 0.4f); }
};
REGISTER(Level656CellManager)

/// The donut's drag turns its picture into `donutSprite`.
class Level808CellManager : public GrowThenDropCellManager {
  COMPONENT(Level808CellManager, GrowThenDropCellManager)
  FIELDS(donut, donutSprite)
  HANDLERS(OnDragStart)

  Ref<Node> donut;
  Sprite donutSprite;

  Node& Follower() const override { return *donut; }
  void OnDragStart(Ref<Image> image) { image->SetSprite(donutSprite); }
};
REGISTER(Level808CellManager)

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
