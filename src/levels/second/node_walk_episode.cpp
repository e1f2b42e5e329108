// Journey episode 9: Dovez walks and falls from node to node, between water and lava.

#include <algorithm>

#include "app/app_constants.h"
#include "engine/animation/animation.h"
#include "engine/physics/physics_2d.h"
#include "mechanics/detectors/swipe_listener.h"
#include "mechanics/moves.h"
#include "mechanics/worlds/liquids.h"

namespace mindloft {

// A swipe travels from the cell manager through the world's controller to Dovez, who looks up a
// way and then walks it frame by frame. A floor gone from under him sends him down instead, and
// enough drops of water or lava end the attempt where he is. Endings go back up the same path: the
// cell manager plays and reports a win, while a failure is followed by a reset that puts him on
// his first node. The controller reports through a reference that the cell manager hands it on
// creation, so that must come before any ending.
class BJLevel9GameController;

/// Dovez, whose stations lie on three storeys:
///
///         0 - 1     1 is a trap
///     4 - 2 - 3     he falls from 0 to 2, and from 4 to 5
///     5 - 6         6 is the goal
class BJLevel9DovezController : public Component {
  COMPONENT(BJLevel9DovezController, Component)
  FIELDS(Nodes, gameController, FloorCollisionPoint, waterFailureMin, lavaFailureMin, speed, onWalk,
         onRefused, onFall, onArrive, onTrapped, onDrowned, onBurnt, onGoal)
  HANDLERS(GoToIndex, SetIndex)

 public:
  enum class DovezState { Idle, Moving, Failure, Success };

  std::vector<Ref<Node>> Nodes;
  Ref<BJLevel9GameController> gameController;
  /// Under his feet, where the floor is probed.
  Ref<Node> FloorCollisionPoint;
  /// The node that he last reached, and the one that he is bound for.
  int currentIndex = 0, targetIndex = 0;
  /// How many drops touch him now, and how many he cannot bear.
  int waterCount = 0, lavaCount = 0;
  int waterFailureMin = 12, lavaFailureMin = 10;
  DovezState currentDovezState = DovezState::Idle;
  /// World units a second.
  float speed = 10;
  /// For his acting. `onArrive` is also raised when he is put on a node.
  Event<> onWalk, onRefused, onFall, onArrive, onTrapped, onDrowned, onBurnt, onGoal;

  /// False when he is busy, or no way leads there.
  bool GoToDirection(char direction) {
    // A swipe during a walk or a fall is dropped without `onRefused`, which is kept for an idle
    // Dovez with no way to take.
    if (currentDovezState != DovezState::Idle) return false;
    const auto way = std::ranges::find_if(
        Ways, [&](const Way& way) { return way.from == currentIndex && way.direction == direction; });
    if (way == std::end(Ways)) {
      onRefused();
      return false;
    }
    GoToIndex(way->to);
    onWalk();
    return true;
  }

  // Checks neither his state nor `Ways`, so a fall can redirect him in mid-walk. `currentIndex`
  // stays at the node he left until he arrives.
  void GoToIndex(int index) {
    currentDovezState = DovezState::Moving;
    targetIndex = index;
  }

  void SetIndex(int index) {
    Owner().SetLocalPosition(Nodes.at(index)->LocalPosition());
    currentIndex = targetIndex = index;
    // Whatever state came before is overwritten, which is how a reset ends a failure.
    currentDovezState = DovezState::Idle;
    onArrive();
  }

  void ResetDovez() {
    waterCount = lavaCount = 0;
    SetIndex(Start);
  }

  bool IsFloorEmpty() const;

  void OnUpdate() override {
    if (IsOver()) return;
    FallThrough(Start, Landing);
    FallThrough(Hatch, Pit);
    if (currentDovezState != DovezState::Moving) return;

    const Vec2 place = Owner().LocalPosition();
    const Vec2 way = Vec2(Nodes.at(targetIndex)->LocalPosition()) - place;
    const float stride = speed * Time::Delta();
    // Arriving a little early keeps him from overshooting: at speed 10 and a frame of 0.02 s the
    // stride is 0.2, so he snaps to the node from under 0.3 away. It also keeps a zero distance
    // out of `Normalized`.
    if (glm::length(way) - stride < 0.1f) return Arrive();
    Owner().SetLocalPosition(Vec3(place + Normalized(way) * stride, 0));
  }

  void OnTriggerEnter2D(Collider2D& other) override {
    if (IsOver()) return;
    const int layer = other.Owner().Layer();
    // Equality raises the failure once, at the drop that reaches the limit. Leaving drops lower
    // the count, so it is no running total.
    if (layer == LavaLayer && ++lavaCount == lavaFailureMin) Fail(onBurnt);
    if (layer == WaterLayer && ++waterCount == waterFailureMin) Fail(onDrowned);
  }

  void OnTriggerExit2D(Collider2D& other) override {
    const int layer = other.Owner().Layer();
    if (layer == LavaLayer) --lavaCount;
    if (layer == WaterLayer) --waterCount;
  }

 private:
  // The values double as indices into `Nodes`, which therefore needs seven entries in this order.
  enum Station { Start, Trap, Landing, Ledge, Hatch, Pit, Goal };
  struct Way {
    Station from;
    char direction;
    Station to;
  };
  // Ledge and Hatch lead straight to each other, past Landing, which he reaches only by falling.
  // Trap and Goal have no way out.
  static constexpr Way Ways[] = {{Start, 'E', Trap},  {Landing, 'E', Ledge}, {Landing, 'W', Hatch},
                                 {Ledge, 'W', Hatch}, {Hatch, 'E', Ledge},   {Pit, 'E', Goal}};
  static constexpr float ProbeRadius = 0.1265832f;

  bool IsOver() const {
    return currentDovezState == DovezState::Failure || currentDovezState == DovezState::Success;
  }

  void FallThrough(Station above, Station below) {
    // He falls while leaving `above` or bound for it: walking from 3 to 4 over a missing floor, he
    // turns to 5. The first test stops a fall from starting anew each frame, and the floor is
    // probed last, only when the stations fit.
    if (targetIndex == below || (currentIndex != above && targetIndex != above) || !IsFloorEmpty()) return;
    GoToIndex(below);
    onFall();
  }

  void Arrive();
  void Fail(Event<>& cause);
};

class BJLevel9CellManager;

class BJLevel9GameController : public LiquidWorldController {
  COMPONENT(BJLevel9GameController, LiquidWorldController)
  FIELDS(dovezController)

 public:
  Ref<BJLevel9CellManager> cellManager;
  Ref<BJLevel9DovezController> dovezController;

  void Initialize(BJLevel9CellManager& host);
  void OnFingerSwipe(char swipeDirection) override { dovezController->GoToDirection(swipeDirection); }
  void DovezSuccess();
  void DovezFailed();
  void Reset() override;
};

class BJLevel9CellManager : public PinWorldCellManager {
  COMPONENT(BJLevel9CellManager, PinWorldCellManager)
  FIELDS(swipeController)

 public:
  Ref<SwipeListener> swipeController;
  PatientSwipes patience;

  void OnCreate() override {
    Super::OnCreate();
    worldInstance->Get<BJLevel9GameController>()->Initialize(*this);
    swipeController->OnFingerSwipeEvent.Add(this, &Self::OnFingerSwipe);
  }

  void OnFingerSwipe(char direction, int /*swipeIndex*/) { worldController->OnFingerSwipe(direction); }

  void OnStart() override {
    Super::OnStart();
    patience.Begin();
  }

  void OnSuccess() override {
    Play(TransitionsOf(Owner()));
    ReportSuccess();
  }
};

bool BJLevel9DovezController::IsFloorEmpty() const {
  // The world of a copy that is being photographed lies in the same place.
  const auto isOwnFloor = [this](const Ref<Collider2D>& collider) {
    const Node& node = collider->Owner();
    return node.HasTag(AppConstants::TagTarget) && node.IsInside(gameController->Owner());
  };
  return std::ranges::none_of(Physics2D::OverlapCircle(FloorCollisionPoint->Position(), ProbeRadius),
                              isOwnFloor);
}

void BJLevel9DovezController::Arrive() {
  // This must come first, as it sets him idle and would wipe out the ending chosen below.
  SetIndex(targetIndex);
  if (currentIndex == Trap) Fail(onTrapped);
  if (currentIndex != Goal) return;
  currentDovezState = DovezState::Success;
  onGoal();
  gameController->DovezSuccess();
}

void BJLevel9DovezController::Fail(Event<>& cause) {
  currentDovezState = DovezState::Failure;
  cause();
  gameController->DovezFailed();
}

void BJLevel9GameController::Initialize(BJLevel9CellManager& host) { cellManager = host; }

void BJLevel9GameController::DovezSuccess() { cellManager->OnSuccess(); }

void BJLevel9GameController::DovezFailed() {
  cellManager->OnFailure();
  // He stays in Failure for this half second, so he neither moves nor takes swipes until the
  // reset.
  Animate(*this).RealTime().Then(0.5f).Call([this] { Reset(); });
}

void BJLevel9GameController::Reset() {
  Super::Reset();
  dovezController->ResetDovez();
}

REGISTER(BJLevel9DovezController)
REGISTER(BJLevel9GameController)
REGISTER(BJLevel9CellManager)

}  // namespace mindloft
