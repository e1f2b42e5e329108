#include "app/app_constants.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics_2d.h"
#include "mechanics/detectors/swipe_listener.h"
#include "mechanics/field_rules.h"
#include "mechanics/moves.h"

namespace mindloft {

/// A door, closed while a "Target" stands in it.
class Level183DoorController : public Component {
  COMPONENT(Level183DoorController, Component)
  FIELDS(IsOpen)

 public:
  bool IsOpen = true;

  void OnTriggerEnter2D(Collider2D& other) override { Meet("Collision ", other.Owner(), 1); }
  void OnTriggerExit2D(Collider2D& other) override { Meet("Collision Exit", other.Owner(), -1); }

 private:
  void Meet(const std::string& prefix, const Node& other, int arrivals) {
    Log::Info(prefix + Owner().Name() + " - " + other.Name());
    if (other.HasTag(AppConstants::TagTarget)) IsOpen = (m_blockers += arrivals) <= 0;
  }

  int m_blockers = 0;
};

/// A boy runs up, right and down at a swipe each, through a door on every leg. A closed one turns him back.
class Level183CellManager : public BaseCellManager {
  COMPONENT(Level183CellManager, BaseCellManager)
  FIELDS(Positions, Boy, Speed, SwipeListenerObject, Doors)
  HANDLERS(OnSuccess)

  enum class RunState { None, Running, Returning, Finalized };
  /// The swipe for each leg. Leg i runs from station 2i through its door, station 2i + 1, to the next.
  static constexpr std::string_view LegSwipes = "NES";
  static constexpr int LastStage = 6;

  /// The stations, as local positions of the boy.
  std::vector<Vec2> Positions;
  Ref<Node> Boy, SwipeListenerObject;
  /// Local units per second.
  float Speed = 0;
  std::vector<Ref<Node>> Doors;
  Ref<Animator> BoyAnimator;
  int currentStage = 0, targetStage = 0;
  RunState currentRunState = RunState::None;
  PatientSwipes patience;

  void CheckFields(const FieldCheck& check) const override {
    check.Require(Doors.size() == LegSwipes.size(), "Doors", "needs one for each leg of the run");
    check.Require(std::ssize(Positions) == LastStage + 1, "Positions", "needs a station at each end of each leg");
  }

  void OnStart() override {
    Super::OnStart();
    SwipeListenerObject->Get<SwipeListener>()->OnFingerSwipeEvent.Add(this,
                                                                      &Level183CellManager::OnFingerSwipe);
    patience.Begin();
    BoyAnimator = Boy->Get<Animator>();
  }

  void OnFingerSwipe(char swipeDirection, int /*swipeIndex*/) {
    if (currentRunState == RunState::Running || currentRunState == RunState::Finalized) return;
    const int leg = currentStage / 2;
    if (swipeDirection != LegSwipes.at(leg)) return ReportFailure();
    targetStage = 2 * leg + 1;
    Enter(RunState::Running);
  }

  void OnUpdate() override {
    if (currentRunState != RunState::Running && currentRunState != RunState::Returning) return;
    const float step = Speed * Time::Delta() / (currentRunState == RunState::Running ? 1 : 3);
    const Vec2 target = Positions.at(targetStage), way = target - Vec2(Boy->LocalPosition());
    if (glm::length(way) - step >= 5) return Boy->SetLocalPosition(target - way + Normalized(way) * step);
    Boy->SetLocalPosition(target);
    Arrive();
  }

  void Arrive() {
    currentStage = targetStage;
    if (currentStage == LastStage) {
      Enter(RunState::Finalized);
      OnSuccess();
    } else if (currentStage % 2 == 0) {
      Enter(RunState::None);
    } else if (isDoorOpen()) {
      ++targetStage;
    } else {
      --targetStage;
      Enter(RunState::Returning);
    }
  }

  /// He jumps about with impatience whenever he is not running.
  void Enter(RunState state) {
    currentRunState = state;
    const bool running = state == RunState::Running;
    BoyAnimator->ResetTrigger(running ? "StartJumpingAround" : "StopJumpingAround");
    BoyAnimator->SetTrigger(running ? "StopJumpingAround" : "StartJumpingAround");
  }

  bool isDoorOpen() const {
    return currentStage < LastStage && Doors.at(currentStage / 2)->Get<Level183DoorController>()->IsOpen;
  }

  void OnSuccess() {
    Play(Owner());
    ReportSuccess();
  }
};

REGISTER(Level183DoorController)
REGISTER(Level183CellManager)

}  // namespace mindloft
