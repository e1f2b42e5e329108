// Levels that are judged by a measure of the scene: how far something has been pulled, how large it has been
// pinched, where pieces stand, or how many inputs have come.

#include "app/util/utility_extensions.h"
#include "engine/content/field_check.h"
#include "engine/input/drag.h"
#include "engine/input/pointer.h"
#include "engine/ui/image.h"
#include "mechanics/drag_drive.h"
#include "mechanics/moves.h"
#include "mechanics/pinch_watch.h"

namespace mindloft {

/// Pulling the handle down empties the gauge; below a half, the level is won.
class Level356CellManager : public BaseCellManager {
  COMPONENT(Level356CellManager, BaseCellManager)
  FIELDS(finalTransition, draggableObject, termHeat, minAmount, maxAmount, maxPosition)
  HANDLERS(StartDrag, EndDrag)

  /// Ends by calling `NextStep`.
  Ref<TransitionSet> finalTransition;
  Ref<Node> draggableObject;
  Ref<Image> termHeat;
  float minAmount = 0, maxAmount = 1, maxPosition = 1;
  bool isDragging = false;
  float initialYPosition = 0, posssitionDifference = 0, fillAmount = 1;

  DragDrive Gauge() const {
    return {.axis = 1,
            .start = initialYPosition,
            .offset = 1,
            .rate = -1 / maxPosition,
            .min = minAmount,
            .max = maxAmount,
            .threshold = 0.5f,
            .rising = false};
  }

  void CheckFields(const FieldCheck& check) const override {
    check.Require(maxPosition > 0, "maxPosition", "must be more than 0");
    check.Require(Gauge().CanPass(), "minAmount", "must be below 0.5, or no pull can win");
  }

  void OnStart() override {
    BaseCellManager::OnStart();
    initialYPosition = draggableObject->Position().y;
  }

  void OnUpdate() override {
    if (!isDragging) return;
    posssitionDifference = Gauge().HalfTravel(*draggableObject);
    fillAmount = Drive(isDragging, Gauge(), *draggableObject, finalTransition);
    termHeat->fillAmount = fillAmount;
  }

  void StartDrag() { isDragging = true; }
  void EndDrag() { isDragging = false; }
};
REGISTER(Level356CellManager)

/// Counts an input up to its mark; another kind of input on the way starts the count again.
class Level43CellManager : public BaseCellManager {
  COMPONENT(Level43CellManager, BaseCellManager)
  FIELDS(swipeTransitions, finalTransitions)

  /// Its node goes once the count is complete.
  Ref<TransitionSet> swipeTransitions;
  Ref<TransitionSet> finalTransitions;

  /// Once the count is complete, every input is ignored.
  void NextStep() override {
    if (!HasStepsLeft(*this) || !CountStep(*this)) return;
    if (swipeTransitions) swipeTransitions->Owner().Destroy();
    Play(finalTransitions);
    SucceedAfter(*this, 1.5f);
  }

  void Failure() override {
    if (HasStepsLeft(*this)) BaseCellManager::Failure();
  }
};
REGISTER(Level43CellManager)

/// The lake follows a pinch until it is well over one and three quarters its size.
class Level362CellManager : public BaseCellManager {
  COMPONENT(Level362CellManager, BaseCellManager)
  FIELDS(shield, lake, finalTransitions)

  Ref<Node> shield, lake;
  /// Ends by calling `NextStep`.
  Ref<TransitionSet> finalTransitions;
  bool solvedBool = false;

  void OnUpdate() override {
    WatchPinch(solvedBool, *shield, {lake}, {.scale = 1.75f}, finalTransitions);
  }
};
REGISTER(Level362CellManager)

/// The cat follows a pinch; grown past 1.9 it plays its pay-off, which counts the step.
class Level55CellManager : public BaseCellManager {
  COMPONENT(Level55CellManager, BaseCellManager)
  FIELDS(catImage, shield, transitionss, sfx1, sfx2)

  Ref<Node> catImage, shield, transitionss, sfx1, sfx2;
  bool solvedBool = false;

  void OnStart() override {
    BaseCellManager::OnStart();
    Play(sfx1);
    After(1, [this] { catImage->Add<Selectable>()->deselectOnUp = true; });
  }

  void OnUpdate() override {
    FollowScale(*shield, {catImage});
    if (!FirstTime(solvedBool, shield->LocalScale().x > 1.9f)) return;
    FreezePinch(*shield);
    Play(transitionss);
    Play(sfx2);
  }

  void NextStep() override {
    if (CountStep(*this)) SucceedAfter(*this, 0.5f);
  }
};
REGISTER(Level55CellManager)

/// The star counts once a check finds it between 0.9 and 2.5 times its size; it is looked at once a second.
class Level89CellManager : public BaseCellManager {
  COMPONENT(Level89CellManager, BaseCellManager)
  FIELDS(mainStar, finalTransition)

  Ref<Node> mainStar, finalTransition;
  bool check = false;

  void OnStart() override {
    BaseCellManager::OnStart();
    Every(1, 1, [this] { CheckLocaleScale(); });
  }

  void CheckLocaleScale() {
    const float scale = mainStar->LocalScale().x;
    if (FirstTime(check, scale > 0.9f && scale < 2.5f)) NextStep();
  }

  void NextStep() override {
    if (CountStep(*this)) RunFinale(*this, 0, TransitionsOf(finalTransition), 1.5f);
  }
};
REGISTER(Level89CellManager)

/// Each table counts once it stands near its spot, and stays counted; a second after both count, the level is
/// won.
class Level358CellManager : public BaseCellManager {
  COMPONENT(Level358CellManager, BaseCellManager)
  FIELDS(tableBig, tableSmall, tableBigTarget, tableSmallTarget, tableBigTransition, tableSmallTransition,
         offset)

  Ref<Node> tableBig, tableSmall, tableBigTarget, tableSmallTarget;
  Ref<TransitionSet> tableBigTransition, tableSmallTransition;
  /// Against the square of the distance.
  float offset = 10000;
  bool tableBigDone = false, tableSmallDone = false, solved = false;

  static float SquaredDistance(const Node& a, const Node& b) {
    const Vec2 way = a.AnchoredPosition() - b.AnchoredPosition();
    return glm::dot(way, way);
  }

  void OnUpdate() override {
    const float big = SquaredDistance(*tableBig, *tableBigTarget);
    if (FirstTime(tableBigDone, big < offset)) {
      UtilityExtensions::Print(this, "big offset: " + std::to_string(big));
      Play(tableBigTransition);
    }
    if (FirstTime(tableSmallDone, SquaredDistance(*tableSmall, *tableSmallTarget) < offset)) {
      Play(tableSmallTransition);
    }
    if (FirstTime(solved, tableBigDone && tableSmallDone)) After(1, [this] { NextStep(); });
  }
};
REGISTER(Level358CellManager)

/// The triangles are merged by dropping one on another; once all are, a straight column of the shapes, top
/// to bottom, wins.
class Level66CellManager : public BaseCellManager {
  COMPONENT(Level66CellManager, BaseCellManager)
  FIELDS(shapes, finalSfxTransition)
  HANDLERS(CheckOrder)

  /// From top to bottom.
  std::vector<Ref<Node>> shapes;
  Ref<Node> finalSfxTransition;
  bool trianglesMerged = false, orderedBool = false;

  void CheckFields(const FieldCheck& check) const override {
    check.Require(shapes.size() >= 2, "shapes", "needs two or more, or no column can ever stand");
  }

  void NextStepWithInteraction(const Contact& objects) override {
    if (HasStepsLeft(*this) && objects.size() == 2) LogContact(objects);
    if (CountOwnDrop(*this, objects)) trianglesMerged = true;
  }

  /// Every shape within 100 of the first one's x, and none below one that comes after it.
  bool IsColumn() const {
    const float x = shapes[0]->Position().x;
    for (const Ref<Node>& shape : shapes) {
      if (std::abs(shape->Position().x - x) > 100) return false;
    }
    for (size_t j = 0; j + 1 < shapes.size(); ++j) {
      if (shapes[j]->Position().y < shapes[j + 1]->Position().y) return false;
    }
    return true;
  }

  void CheckOrder() {
    orderedBool = IsColumn();
    if (!orderedBool || !trianglesMerged) return;
    for (const Ref<Node>& shape : shapes) {
      if (const Ref<Drag> drag = shape->Get<Drag>()) drag->SetEnabled(false);
    }
    Play(finalSfxTransition);
    SucceedAfter(*this, 0.5f);
  }
};
REGISTER(Level66CellManager)

}  // namespace mindloft
