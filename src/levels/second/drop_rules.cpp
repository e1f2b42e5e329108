// Drop levels whose drops feed a rule of their own: a drop refused for a moment, a counter, handles pulled
// together, targets that take a piece only in a given state or order.

#include <cmath>
#include <string>

#include "app/util/utility_extensions.h"
#include "engine/content/field_check.h"
#include "engine/input/drag.h"
#include "engine/input/gestures.h"
#include "engine/physics/physics_2d.h"
#include "engine/ui/image.h"
#include "mechanics/drops.h"

namespace mindloft {

/// A drop plays the first child of what the piece met; a swipe of several fingers is the scene's to bind.
class Level559CellManager : public BaseCellManager {
  COMPONENT(Level559CellManager, BaseCellManager)
  HANDLERS(MultiSwipeLog)

  void NextStepWithInteraction(const Contact& objects) override {
    if (IsDrop(*this, objects)) PlayChild(objects[1]);
  }
  void MultiSwipeLog() { UtilityExtensions::Print(this, "Multi swipe success"); }
};
REGISTER(Level559CellManager)

/// Until `Solved`, a drop is refused: the piece is held for a second and plays its first child. Afterwards
/// it stays and plays its second child.
class Level556CellManager : public BaseCellManager {
  COMPONENT(Level556CellManager, BaseCellManager)
  HANDLERS(Solved)

  bool solved = false;
  DragHolds holds;

  void Solved() { solved = true; }

  void NextStepWithInteraction(const Contact& objects) override {
    if (!IsDrop(*this, objects)) return;
    Node& piece = *objects[0];
    if (solved) {
      LockPiece(piece);
      PlayChild(piece, 1);
    } else {
      holds.Hold(*this, piece);
      PlayChild(piece, 0);
    }
  }
};
REGISTER(Level556CellManager)

/// A drop holds its piece for a second and plays its first child; the piece stays free. The scene counts
/// halves: the first `IncreaseCounter` plays the half-way scene, the second the full one.
class Level562CellManager : public BaseCellManager {
  COMPONENT(Level562CellManager, BaseCellManager)
  FIELDS(counter, halfTransition, fullTransition)
  HANDLERS(IncreaseCounter, ResetCounter)

  int counter = 0;
  Ref<Node> halfTransition, fullTransition;
  DragHolds holds;

  void NextStepWithInteraction(const Contact& objects) override {
    if (!IsDrop(*this, objects)) return;
    holds.Hold(*this, *objects[0]);
    PlayChild(objects[0]);
  }
  void IncreaseCounter() {
    const int was = counter++;
    if (was == 0) Play(halfTransition);
    if (was == 1) Play(fullTransition);
  }
  void ResetCounter() { counter = 0; }
};
REGISTER(Level562CellManager)

/// The second handle, held and pulled below -425, plays the pull; let go early, both handles snap back and
/// the reset plays, unless `Sucss` has come. A drop stays and plays its first child.
class Level572CellManager : public BaseCellManager {
  COMPONENT(Level572CellManager, BaseCellManager)
  FIELDS(swipe1, swipe2, transition, resetTransition)
  HANDLERS(Clicked1, ResetClicked1, Clicked2, ResetClicked2, Sucss)

  static constexpr float PulledBelow = -425;
  static constexpr Vec2 Handle1Home{-114, 132}, Handle2Home{-114, -423};

  Ref<Node> swipe1, swipe2, transition, resetTransition;
  bool clicked2 = false, success = false, animationPlaying = false, doubleClicked = false;

  void NextStepWithInteraction(const Contact& objects) override {
    if (IsDrop(*this, objects)) LockOnFirstChild(*objects[0]);
  }
  void Clicked1() {}
  void ResetClicked1() {}
  void Clicked2() { clicked2 = true; }
  void ResetClicked2() { clicked2 = false; }
  void Sucss() { success = true; }

  /// Once the count is full, a failure is no longer reported.
  void Failure() override {
    if (stepSize != questionStepSize) BaseCellManager::Failure();
  }

  void OnFixedUpdate() override {
    if (clicked2) {
      doubleClicked = true;
      if (swipe2->LocalPosition().y < PulledBelow && !animationPlaying) Run(C_Play(transition));
    } else if (doubleClicked) {
      doubleClicked = false;
      if (success) return;
      animationPlaying = false;
      Reset();
    }
  }

  Routine C_Play(Ref<Node> scene) {
    animationPlaying = true;
    Play(scene);
    co_await Seconds(1);
    animationPlaying = false;
  }
  void Reset() {
    if (!animationPlaying) Run(C_Play(resetTransition));
    swipe1->SetLocalPosition(Vec3(Handle1Home, 0));
    swipe2->SetLocalPosition(Vec3(Handle2Home, 0));
  }
};
REGISTER(Level572CellManager)

/// While the bucket is empty it takes from targets whose names begin with "Co", and while it is full it gives
/// to those that begin with "Fa"; each such drop plays what is under the target.
class Level779CellManager : public BaseCellManager {
  COMPONENT(Level779CellManager, BaseCellManager)
  HANDLERS(FullBucket, EmptyBucket)

  bool isFull = false;

  void FullBucket() { isFull = true; }
  void EmptyBucket() { isFull = false; }

  void NextStepWithInteraction(const Contact& objects) override {
    if (!IsDrop(*this, objects)) return;
    const std::string& name = objects[1]->Name();
    if (name.starts_with(isFull ? "Fa" : "Co")) PlayFirstInChildren(objects[1]);
  }
};
REGISTER(Level779CellManager)

/// Three drops, each into a place of its own; the ending is the one for the place where the piece named 3
/// landed: the place named 1, the place named 2, or any other.
class Level781CellManager : public BaseCellManager {
  COMPONENT(Level781CellManager, BaseCellManager)
  FIELDS(finalCatTransitions)

  std::vector<Ref<TransitionSet>> finalCatTransitions;
  int step = 0;
  int index = 0;

  void CheckFields(const FieldCheck& check) const override {
    check.Require(finalCatTransitions.size() == 3, "finalCatTransitions",
                  "needs an ending for the place named 1, the one named 2 and any other");
  }

  void NextStepWithInteraction(const Contact& objects) override {
    if (!IsDrop(*this, objects)) return;
    Node &piece = *objects[0], &place = *objects[1];
    PlayFirstInChildren(place);
    ++step;
    if (piece.Name() == "3") index = place.Name() == "1" ? 0 : place.Name() == "2" ? 1 : 2;
    if (step == 3 && index < static_cast<int>(finalCatTransitions.size())) Play(finalCatTransitions[index]);
    place.Remove<Rigidbody2D>();
    place.Remove<BoxCollider2D>();
    piece.Remove<Drag>();
    piece.Remove<BoxCollider2D>();
    if (const Ref<Image> image = piece.Get<Image>()) image->SetRaycastTarget(false);
  }
};
REGISTER(Level781CellManager)

/// A drop counts only once the paper has been pulled down below `minY`; until then the piece stays free.
class Level801CellManager : public BaseCellManager {
  COMPONENT(Level801CellManager, BaseCellManager)
  FIELDS(finalTransitions, paperTransform, minY)

  Ref<TransitionSet> finalTransitions;
  Ref<Node> paperTransform;
  float minY = 0;

 public:
  bool CheckPaperLocation() const { return paperTransform->AnchoredPosition().y < minY; }

 private:
  void NextStepWithInteraction(const Contact& objects) override {
    if (!IsDrop(*this, objects) || !CheckPaperLocation()) return;
    Play(finalTransitions);
    LockPiece(*objects[0]);
  }
};
REGISTER(Level801CellManager)

/// The dropped piece stays put and plays the first scene. While turning is allowed, the swipe works only
/// with `player` turned to 197 degrees, give or take `offsetRotationValue`.
class Level811CellManager : public BaseCellManager {
  COMPONENT(Level811CellManager, BaseCellManager)
  FIELDS(firstTransitions, swipe, player, offsetRotationValue)
  HANDLERS(AllowRotate, PreventRotate)

  static constexpr float SwipeAngle = 197;

  Ref<TransitionSet> firstTransitions;
  Ref<FingerSwipe> swipe;
  Ref<Node> player;
  float offsetRotationValue = 0;
  bool isRotate = false;

  void CheckFields(const FieldCheck& check) const override {
    check.Require(offsetRotationValue > 0, "offsetRotationValue",
                  "must be above 0, or the swipe never comes on");
  }

  void AllowRotate() { isRotate = true; }
  void PreventRotate() { isRotate = false; }

  void NextStepWithInteraction(const Contact& objects) override {
    if (!IsDrop(*this, objects)) return;
    Node &piece = *objects[0], &touched = *objects[1];
    piece.Remove<Rigidbody2D>();
    piece.Remove<BoxCollider2D>();
    touched.Remove<BoxCollider2D>();
    piece.Remove<Drag>();
    Play(firstTransitions);
  }

  void OnUpdate() override {
    if (!isRotate) return;
    float angle = ToEuler(player->Rotation()).z;
    if (angle < 0) angle += 360;
    swipe->SetEnabled(std::abs(angle - SwipeAngle) < offsetRotationValue);
  }
};
REGISTER(Level811CellManager)

/// The targets named 1, 2 and 3 must be met in that order in one drag; letting go puts the piece back and
/// starts the order again.
class Level807CellManager : public BaseCellManager {
  COMPONENT(Level807CellManager, BaseCellManager)
  FIELDS(player, finalTransitions)
  HANDLERS(OnBeginDragClockHolder, OnEndDragClockHolder)

  Ref<Node> player;
  Ref<TransitionSet> finalTransitions;
  Vec2 defaultPos{0};
  int step = 0;

  void OnStart() override {
    BaseCellManager::OnStart();
    defaultPos = player->AnchoredPosition();
    step = 1;
  }
  void NextStepWithInteraction(const Contact& objects) override {
    if (!IsDrop(*this, objects)) return;
    if (objects[1]->Name() == std::to_string(step)) ++step;
    if (step == 4) Play(finalTransitions);
  }
  void OnBeginDragClockHolder() {}
  void OnEndDragClockHolder() {
    player->SetAnchoredPosition(defaultPos);
    step = 1;
  }
};
REGISTER(Level807CellManager)

}  // namespace mindloft
