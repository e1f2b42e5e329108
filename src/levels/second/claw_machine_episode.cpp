// Journey episode 23: an arcade of three machines, of which only the claw gives a prize.

#include <cmath>

#include "engine/animation/animation.h"
#include "engine/content/field_check.h"
#include "mechanics/moves.h"
#include "mechanics/transition_lists.h"

namespace mindloft {

/// A reel of pictures in one column, which spins while its lever is held and stops, as it slows, only as a
/// picture wraps round.
class BJLevel23SlotController : public Component {
  COMPONENT(BJLevel23SlotController, Component)
  FIELDS(Items, speed, isClockwise, spinMaxSpeed, spinAcceleration, spinDeceleration)

 public:
  enum class SlotState { Idle, Spinning, SlowingDown };

  /// At equal spacing, the first on top when it turns clockwise, which carries them downwards.
  std::vector<Ref<Node>> Items;
  /// Canvas units a second.
  float speed = 0;
  bool isClockwise = true;
  Vec2 itemBeginPosition{0}, itemEndPosition{0};
  float spinMaxSpeed = 2000, spinAcceleration = 3000, spinDeceleration = 300;
  static constexpr float MIN_SPEED = 100;
  SlotState currentSlotState = SlotState::Idle;

  void CheckFields(const FieldCheck& check) const override {
    check.Require(Items.size() >= 2, "Items", "needs two pictures at least, to measure their spacing");
  }

  void OnStart() override {
    const Vec2 first = Items.front()->LocalPosition(), last = Items.back()->LocalPosition();
    const Vec2 spacing = Vec2(Items[1]->LocalPosition()) - first;
    itemBeginPosition = isClockwise ? first : last;
    itemEndPosition = isClockwise ? last + spacing : first - spacing;
  }

  void OnUpdate() override {
    if (currentSlotState == SlotState::Idle) return;
    if (currentSlotState == SlotState::Spinning && speed < spinMaxSpeed)
      speed += spinAcceleration * Time::Delta();
    if (currentSlotState == SlotState::SlowingDown && speed > MIN_SPEED)
      speed -= spinDeceleration * Time::Delta();

    const float beyond = isClockwise ? -100 : 100;
    const Vec2 goal = itemEndPosition + Vec2(0, beyond);
    bool wrapped = false;
    for (const Ref<Node>& item : Items) {
      Vec2 place = MoveTowards(item->LocalPosition(), goal, speed * Time::Delta());
      if (isClockwise ? place.y < itemEndPosition.y : place.y > itemEndPosition.y) {
        place = {itemBeginPosition.x, place.y - itemEndPosition.y + itemBeginPosition.y};
        wrapped = true;
      }
      item->SetLocalPosition(Vec3(place, 0));
    }
    if (wrapped && currentSlotState == SlotState::SlowingDown && speed <= MIN_SPEED)
      currentSlotState = SlotState::Idle;
  }

  static Vec2 MoveTowards(Vec2 from, Vec2 to, float most) {
    const Vec2 way = to - from;
    const float length = glm::length(way);
    return length <= most ? to : from + way / length * most;
  }
};
REGISTER(BJLevel23SlotController)

/// The claw machine, the slot machine and the roulette wheel, each on a panel that opens and closes. The claw
/// wins with the fourth toy of its row; any other slips back.
class BJLevel23CellManager : public BaseCellManager {
  COMPONENT(BJLevel23CellManager, BaseCellManager)
  FIELDS(ToyMachinePanel, SlotMachinePanel, RoulettePanel, FinalPanel, ClawMechanism, ClawPart, clawLeftMost,
         clawRightMost, clawSpeed, toys, toysCollection, Roulette, spinStartSpeed, spinMaxSpeed, Slots,
         SlotArms)
  HANDLERS(ToyMachineClicked, MinimizeToyMachinePanel, SlotMachineClicked, MinimizeSlotMachinePanel,
           RouletteMachineClicked, MinimizeRouletteMachinePanel, StartGoingLeft, StopGoingLeft,
           StartGoingRight, StopGoingRight, BeginClawTransition, StartRoulette, StopRoulette,
           StartSlotMachine, StopSlotMachine)

 public:
  Ref<Node> ToyMachinePanel, SlotMachinePanel, RoulettePanel, FinalPanel;
  /// Entry 0 of each opens its panel, entry 1 closes it.
  std::vector<Ref<TransitionSet>> ToyMachinePanelTransitions, SlotMachinePanelTransitions,
      RoulettePanelTransitions;
  /// The carriage, whose first transitions lower the claw and raise it again.
  Ref<Node> ClawMechanism;
  Ref<TransitionSet> clawHoldTransition;
  /// What holds a toy on its way up.
  Ref<Node> ClawPart;
  /// The ends of the carriage's travel, beside it.
  Ref<Node> clawLeftMost, clawRightMost;
  /// Canvas units a second.
  float clawSpeed = 300;
  /// From left to right; each lies under its own share of the travel.
  std::vector<Ref<Node>> toys;
  Ref<Node> toysCollection;
  bool isGoingLeft = false, isGoingRight = false;
  Ref<Node> Roulette;
  bool isRouletteButtonHold = false;
  /// Degrees a second.
  float spinStartSpeed = 30, spinMaxSpeed = 300, spinCurrentSpeed = 0;
  std::vector<Ref<Node>> Slots;
  /// The lever up, and the lever down.
  std::vector<Ref<Node>> SlotArms;
  std::vector<Ref<TransitionSet>> slotArmUpTransitions, slotArmDownTransitions;
  bool isSlotButtonHold = false;

  static constexpr int WinningToy = 3;

  void CheckFields(const FieldCheck& check) const override {
    check.Require(toys.size() > WinningToy, "toys", "needs a fourth toy, the one that wins");
    check.Require(SlotArms.size() == 2, "SlotArms", "needs the lever up and the lever down");
  }

  void OnStart() override {
    BaseCellManager::OnStart();
    ToyMachinePanelTransitions = AllTransitionsOf(*ToyMachinePanel);
    SlotMachinePanelTransitions = AllTransitionsOf(*SlotMachinePanel);
    RoulettePanelTransitions = AllTransitionsOf(*RoulettePanel);
    slotArmUpTransitions = AllTransitionsOf(*SlotArms.at(0));
    slotArmDownTransitions = AllTransitionsOf(*SlotArms.at(1));
    clawHoldTransition = TransitionsOf(ClawMechanism);
  }

  void ToyMachineClicked() { PlayNth(ToyMachinePanelTransitions, 0); }
  void MinimizeToyMachinePanel() { PlayNth(ToyMachinePanelTransitions, 1); }
  void SlotMachineClicked() { PlayNth(SlotMachinePanelTransitions, 0); }
  void MinimizeSlotMachinePanel() { PlayNth(SlotMachinePanelTransitions, 1); }
  void RouletteMachineClicked() { PlayNth(RoulettePanelTransitions, 0); }
  void MinimizeRouletteMachinePanel() { PlayNth(RoulettePanelTransitions, 1); }

  void StartGoingLeft() { isGoingLeft = true; }
  void StopGoingLeft() { isGoingLeft = false; }
  void StartGoingRight() { isGoingRight = true; }
  void StopGoingRight() { isGoingRight = false; }

  void StartRoulette() {
    isRouletteButtonHold = true;
    spinCurrentSpeed = spinStartSpeed;
  }
  void StopRoulette() { isRouletteButtonHold = false; }

  void StartSlotMachine() { PullLever(true, 0, 1, BJLevel23SlotController::SlotState::Spinning); }
  void StopSlotMachine() { PullLever(false, 1, 0, BJLevel23SlotController::SlotState::SlowingDown); }

  /// Lowers the claw, and takes the toy under it, if there is one; a grab while the claw is busy is ignored.
  void BeginClawTransition() {
    if (m_grabbing) return;
    m_grabbing = true;
    Play(clawHoldTransition);
    const int index = ToyUnderClaw();
    Animation grab = Animate(*this).RealTime();
    if (index < 0) {
      grab.Then(1).Call([this] { m_grabbing = false; });
      return;
    }
    const Ref<Node> toy = toys[index];
    grab.Then(0.5f).Call([this, toy] { toy->SetParent(ClawPart); });
    if (index == WinningToy) {
      grab.Then(0.5f).Call([this] { PlayFirstInChildren(FinalPanel); });
      grab.Then(0.5f).Call([this] { ReportSuccess(); });
      return;
    }
    grab.Then(0.25f).Call([this, toy] {
      toy->SetParent(toysCollection);
      Play(toy->Get<TransitionSet>());
    });
    grab.Then(0.5f).Call([this] { m_grabbing = false; });
  }

  /// The share of the travel that the carriage is over; -1 beyond either end, where no toy lies.
  int ToyUnderClaw() const {
    const float left = clawLeftMost->LocalPosition().x, travel = clawRightMost->LocalPosition().x - left;
    if (travel == 0) return -1;
    const int index =
        static_cast<int>(std::floor((ClawMechanism->LocalPosition().x - left) / travel * std::ssize(toys)));
    return index < std::ssize(toys) ? index : -1;
  }

  void OnUpdate() override {
    const Ref<Node> goal = isGoingLeft ? clawLeftMost : isGoingRight ? clawRightMost : Ref<Node>();
    if (goal) {
      const Vec2 place = BJLevel23SlotController::MoveTowards(
          ClawMechanism->LocalPosition(), goal->LocalPosition(), clawSpeed * Time::Delta());
      ClawMechanism->SetLocalPosition(Vec3(place, 0));
    }
    if (isRouletteButtonHold || spinCurrentSpeed > 0) {
      Roulette->SetAngle(Roulette->Angle() + spinCurrentSpeed * Time::Delta());
      if (isRouletteButtonHold && spinCurrentSpeed < spinMaxSpeed) spinCurrentSpeed += 50 * Time::Delta();
      if (!isRouletteButtonHold) spinCurrentSpeed -= 90 * Time::Delta();
    }
  }

 private:
  void PullLever(bool held, size_t up, size_t down, BJLevel23SlotController::SlotState state) {
    isSlotButtonHold = held;
    PlayNth(slotArmUpTransitions, up);
    PlayNth(slotArmDownTransitions, down);
    for (const Ref<Node>& slot : Slots) slot->Get<BJLevel23SlotController>()->currentSlotState = state;
  }

  bool m_grabbing = false;
};
REGISTER(BJLevel23CellManager)

}  // namespace mindloft
