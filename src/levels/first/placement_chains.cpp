// Levels in which a thing is placed and the level answers with a chain of moves: a thing turned and pinched
// into its place, a crown put together from its sides, a crown that makes a girl a princess.

#include "app/util/utility_extensions.h"
#include "engine/input/drag.h"
#include "engine/input/gestures.h"
#include "engine/physics/physics_2d.h"
#include "engine/ui/image.h"
#include "mechanics/moves.h"
#include "mechanics/turned_pose.h"

namespace mindloft {

/// A thing that is dragged, twisted and pinched onto its place; once it lies there in its pose it settles,
/// and half a second later the step counts.
class PosePlacementCellManager : public BaseCellManager {
  COMPONENT(PosePlacementCellManager, BaseCellManager)
  FIELDS(player, target)
  HANDLERS(EnterTarget, ExitTarget, Success)

 public:
  void EnterTarget() {
    Log::Info("On Target");
    onTarget = true;
  }
  void ExitTarget() {
    Log::Info("Off Target");
    onTarget = false;
  }

 protected:
  PosePlacementCellManager(float scale, float settledScale)
      : m_pose{.angle = 270, .tolerance = 10, .scale = scale}, m_settledScale(settledScale) {}

  /// How the thing stops being dragged once it is accepted.
  virtual void StopDragging(Drag& drag) { drag.SetEnabled(false); }

  Ref<Node> player, target;
  bool onTarget = false, success = false;

 private:
  void OnUpdate() override {
    if (!success && onTarget && m_pose.IsHeldBy(*player)) Success();
  }

  void Success() {
    success = true;
    if (const Ref<TwistRotate> twist = player->Get<TwistRotate>()) twist->SetEnabled(false);
    if (const Ref<Drag> drag = player->Get<Drag>()) StopDragging(*drag);
    if (const Ref<PinchScale> pinch = player->Get<PinchScale>()) pinch->SetEnabled(false);
    Animate(*this)
        .Rotate(player, Vec3(0, 0, 270), 1)
        .Scale(player, m_settledScale, 1)
        .Move(player, target->LocalPosition(), 1)
        .Then(0.5f)
        .Call([this] { NextStep(); });
  }

  TurnedPose m_pose;
  float m_settledScale;
};
REGISTER(PosePlacementCellManager)

/// Accepted beyond three times its size; it then settles at five, and is left in place but not draggable.
class Level315CellManager : public PosePlacementCellManager {
  COMPONENT(Level315CellManager, PosePlacementCellManager)

 public:
  Level315CellManager() : PosePlacementCellManager(3, 5) {}

 private:
  void StopDragging(Drag& drag) override { drag.SetInteractable(false); }
};
REGISTER(Level315CellManager)

/// Accepted beyond five times its size; it then settles at seven.
class Level316CellManager : public PosePlacementCellManager {
  COMPONENT(Level316CellManager, PosePlacementCellManager)

 public:
  Level316CellManager() : PosePlacementCellManager(5, 7) {}
};
REGISTER(Level316CellManager)

/// On the place: tells the level when something tagged "Player" comes onto it and leaves it.
class PoseTargetController : public Component {
  COMPONENT(PoseTargetController, Component)
  FIELDS(cellManager)

  Ref<PosePlacementCellManager> cellManager;

  void OnTriggerEnter2D(Collider2D& other) override {
    if (IsEnabled() && other.Owner().HasTag("Player")) cellManager->EnterTarget();
  }
  void OnTriggerExit2D(Collider2D& other) override {
    if (IsEnabled() && other.Owner().HasTag("Player")) cellManager->ExitTarget();
  }
};
REGISTER(PoseTargetController)

class Level315CollisionController : public PoseTargetController {
  COMPONENT(Level315CollisionController, PoseTargetController)
};
REGISTER(Level315CollisionController)

class Level316CollisionController : public PoseTargetController {
  COMPONENT(Level316CollisionController, PoseTargetController)
};
REGISTER(Level316CollisionController)

/// Two sides join the crown's middle; the finished crown, and only it, is then dropped where it belongs.
class Level336CellManager : public BaseCellManager {
  COMPONENT(Level336CellManager, BaseCellManager)
  FIELDS(crown, crownCenter)
  HANDLERS(AddCrownLefSide, AddCrownRightSide, CrownCompleted)

  Ref<Node> crown, crownCenter;
  int crownSides = 0;
  bool completed = false, dropped = false;

  void AddCrownLefSide(Ref<Node> side) { AddSide(side, {-61, 10}, true); }
  void AddCrownRightSide(Ref<Node> side) { AddSide(side, {59, -1}, false); }

  void AddSide(Ref<Node> side, Vec2 place, bool tilted) {
    ++crownSides;
    if (const Ref<Drag> drag = side->Get<Drag>()) drag->SetInteractable(false);
    side->SetParent(crownCenter);
    if (tilted) side->SetLocalRotation(FromEuler({0, 0, -5}));
    Animate(*this).Move(side, place, 0.3f).Then(0.2f).Call([this] {
      if (crownSides == 2) CrownCompleted();
    });
  }

  void CrownCompleted() {
    Animate(*this).Scale(crownCenter, 0.1f, 0.1f).Then().Call([this] {
      crown->SetPosition(crownCenter->Position());
      crown->SetActive(true);
      crownCenter->SetActive(false);
      completed = true;
      Animate(*this).Scale(crown, 1, 0.1f);
    });
  }

  /// Only the finished crown's own report counts, once.
  void NextStepWithInteraction(const Contact& objects) override {
    if (objects.size() != 2 || objects[0] != crown || !completed || !FirstTime(dropped, true)) return;
    crown->Get<Drag>()->SetInteractable(false);
    Animate(*this).MoveOnto(crown, objects[1], 0.3f).Then(1).Call([this] { NextStep(); });
  }
};
REGISTER(Level336CellManager)

/// Fires its action once, when the object of its name comes onto it.
class Level336CollisionController : public Component {
  COMPONENT(Level336CollisionController, Component)
  FIELDS(targetName, action)

  std::string targetName;
  Event<> action;

  void OnTriggerEnter2D(Collider2D& other) override {
    if (!IsEnabled() || other.Owner().Name() != targetName) return;
    action();
    SetEnabled(false);
  }
};
REGISTER(Level336CollisionController)

/// The crown that lands on the girl's head makes her a princess.
class Level337CellManager : public BaseCellManager {
  COMPONENT(Level337CellManager, BaseCellManager)
  FIELDS(girl, princess, hiddenCrown, crown, speechBubble, fadeOutColor)

  Ref<Image> girl, princess, hiddenCrown, crown;
  Ref<Node> speechBubble;
  Color fadeOutColor{1, 1, 1, 0};
  bool crowned = false;

  void NextStepWithInteraction(const Contact& objects) override {
    if (objects.size() != 2 || !FirstTime(crowned, true)) return;
    if (const Ref<Drag> drag = objects[0]->Get<Drag>()) drag->SetInteractable(false);
    Animate(*this)
        .MoveOnto(objects[0], objects[1], 0.3f)
        .Then(1)
        .Colorize(girl, fadeOutColor, 2)
        .Colorize(hiddenCrown, fadeOutColor, 2)
        .Colorize(crown, Color(1, 1, 1, 1), 2)
        .Colorize(princess, Color(1, 1, 1, 1), 2)
        .Then()
        .Call([this] { speechBubble->SetActive(false); })
        .Then(2)
        .Call([this] { NextStep(); });
  }
};
REGISTER(Level337CellManager)

}  // namespace mindloft
