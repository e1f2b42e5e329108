// Liquids that must reach the right container, in a world behind the mirror panel.

#include "engine/animation/animation.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/sprite_renderer.h"
#include "mechanics/worlds/pinout.h"

namespace mindloft {
namespace {

// The tags that tell the kinds of drop apart, both for the lifts and for the drinker's mouth.
constexpr char TagWater[] = "Water", TagPoison[] = "Poison";

}  // namespace

/// The drops within its trigger ride along with it.
class Level180LiftController : public Component {
  COMPONENT(Level180LiftController, Component)

 protected:
  // Decides for entering and leaving alike, so a subclass that widens it changes both at once.
  virtual bool Carries(const Node& node) const { return node.HasTag(TagWater); }

 private:
  /// Where drops go when they leave.
  Ref<Node> particleParent;

  void OnTriggerEnter2D(Collider2D& other) override {
    Node& drop = other.Owner();
    if (!Carries(drop)) return;
    // Read before the drop is moved under the lift, and only for the first drop; every drop that
    // leaves later goes back to this one parent.
    if (!particleParent) particleParent = drop.Parent();
    drop.SetParent(Owner());
  }

  void OnTriggerExit2D(Collider2D& other) override {
    if (Carries(other.Owner())) other.Owner().SetParent(particleParent);
  }
};
REGISTER(Level180LiftController)

/// Two fifths of the water must reach the flower pot in one go, by way of a lift that locks at the top.
class Level180GameController : public LiquidWorldController {
  COMPONENT(Level180GameController, LiquidWorldController)
  FIELDS(Target, FalseTarget, Lift, onElevated)

 public:
  void OnSuccess() {
    // Set before the success is reported. Nothing here clears it, so a late failure from either
    // target can no longer reset a level that is won.
    m_won = true;
    OnSuccessDelegate();
  }

  void OnFailure() {
    if (m_won) return;
    OnFailureDelegate();
    Reset();
  }

  void Reset() override {
    Super::Reset();
    ResetTargets();
  }

 private:
  // The lift's place in `ReflectionObjects`, counted from 0.
  static constexpr int LiftIndex = 3;
  static constexpr float LiftHeight = 8.5f;

  Ref<Node> Target, FalseTarget, Lift;
  Vec3 LiftStartPos{0};
  bool IsLiftElevated = false, m_won = false;
  int totalParticles = 0;
  Event<> onElevated;

  void ResetTargets();

  void OnStart() override {
    // The sum must be complete before `ResetTargets`, which derives both limits from it: areas of
    // 30 and 20 drops give 50, and so a limit of 20.
    for (int area = 0; area < std::ssize(fillAreas); ++area) totalParticles += ParticleCountOf(area);
    ResetTargets();
    LiftStartPos = Lift->LocalPosition();
  }

  void OnUpdate() override {
    // Measured from where the lift started: from a local y of 2, it locks at 10.5. The flag makes
    // this happen once.
    if (IsLiftElevated || Lift->LocalPosition().y - LiftStartPos.y < LiftHeight) return;
    IsLiftElevated = true;
    // The slot is emptied, not erased, so the other entries keep their indices.
    ReflectionObjects.at(LiftIndex) = nullptr;
    onElevated();
  }
};
REGISTER(Level180GameController)

/// The pot: its flower grows with each drop, and wilts if the flow stops too soon.
class Level180TargetController : public Component {
  COMPONENT(Level180TargetController, Component)
  FIELDS(Flower, LevelController, timeToFinishEpisode, onWilted)

 public:
  void ResetTarget(int numberOfWaterToEnter) {
    totalWaterEntered = 0;
    successLimit = numberOfWaterToEnter;
    isSuccess = false;
    Flower->SetLocalScale(0);
  }

 private:
  Ref<Node> Flower;
  Ref<Level180GameController> LevelController;
  int totalWaterEntered = 0, successLimit = 0;
  bool isSuccess = false;
  Vec3 startScale{1};
  /// The longest pause between two drops, in seconds.
  int timeToFinishEpisode = 1;
  float finishTimer = 0;
  Event<> onWilted;

  // Taken at creation because `ResetTarget` shrinks the flower to 0; a reading after that would
  // keep it at no size for good.
  void OnCreate() override { startScale = Flower->LocalScale(); }

  void OnTriggerEnter2D(Collider2D&) override {
    if (isSuccess) return;
    // Each drop restarts the countdown, so the limit is on the pause between drops and not on the
    // whole pour.
    finishTimer = timeToFinishEpisode;
    isSuccess = ++totalWaterEntered >= successLimit;
    // With a limit of 20, the fifth drop brings the flower to a quarter of its size. The last drop
    // takes the full size directly, which also avoids dividing by a limit of 0.
    Flower->SetLocalScale(startScale *
                          (isSuccess ? 1 : static_cast<float>(totalWaterEntered) / successLimit));
    if (isSuccess) LevelController->OnSuccess();
  }

  void OnUpdate() override {
    // The countdown waits for the first drop. After a failure the level's `Reset` sets the count
    // back to 0, which stops this from firing again in the next frame.
    if (totalWaterEntered == 0 || isSuccess) return;
    finishTimer -= Time::Delta();
    if (finishTimer >= 0) return;
    onWilted();
    LevelController->OnFailure();
  }
};
REGISTER(Level180TargetController)

/// Where the water should not go.
class Level180FalseTargetController : public Component {
  COMPONENT(Level180FalseTargetController, Component)
  FIELDS(LevelController)

 public:
  void ResetTarget(int numberOfWaterToEnter) {
    totalWaterEntered = 0;
    failLimit = numberOfWaterToEnter;
    isFailed = false;
  }

 private:
  Ref<Level180GameController> LevelController;
  int totalWaterEntered = 0, failLimit = 0;
  bool isFailed = false;

  void OnTriggerEnter2D(Collider2D&) override {
    if (isFailed || ++totalWaterEntered < failLimit) return;
    // Set before the call, because `OnFailure` resets the level and thereby clears this flag. Set
    // afterwards, it would leave the target deaf on the next try.
    isFailed = true;
    Log::Info("FAIL!!!");
    LevelController->OnFailure();
  }
};
REGISTER(Level180FalseTargetController)

void Level180GameController::ResetTargets() {
  // Multiplied before dividing, in whole numbers rounded down: 52 drops give 104 / 5 = 20. Both
  // targets share the limit.
  const int limit = totalParticles * 2 / 5;
  Target->Get<Level180TargetController>()->ResetTarget(limit);
  FalseTarget->Get<Level180FalseTargetController>()->ResetTarget(limit);
}

// Takes poison as well as water; how drops are picked up and let go is inherited.
class Level182LiftController : public Level180LiftController {
  COMPONENT(Level182LiftController, Level180LiftController)

  bool Carries(const Node& node) const override { return node.HasTag(TagWater) || node.HasTag(TagPoison); }
};
REGISTER(Level182LiftController)

/// Fifty drops of water must be drunk before two of poison. The fill areas are the water, then the poison.
class Level182GameController : public LiquidWorldController {
  COMPONENT(Level182GameController, LiquidWorldController)
  FIELDS(Target, TargetSuccess, TargetFail)

 public:
  void OnSuccess() {
    ShowFace(TargetSuccess, false);
    OnSuccessDelegate();
  }

  void OnFailure() {
    ShowFace(TargetFail, true);
    OnFailureDelegate();
    // The handle is kept so that a `Reset` from elsewhere can cancel the wait, and the level is
    // not reset a second time.
    m_pendingReset = Run(WaitAndReset(2));
  }

  void Reset() override {
    m_pendingReset.Cancel();
    Super::Reset();
    ResetTargets();
  }

 private:
  static constexpr int WaterToWin = 50, PoisonToFail = 2;
  // A face that turns back fades for 0.5 seconds and holds for 1.5, so its way back starts about
  // when the reset of `OnFailure` is due, after 2 seconds.
  static constexpr float FadeSeconds = 0.5f, TurnBackAfter = 1.5f;

  /// The drinker's three faces.
  Ref<Node> Target, TargetSuccess, TargetFail;
  int totalWaterParticles = 0, totalPoisonParticles = 0;
  RoutineHandle m_pendingReset;

  void ResetTargets();

  void OnStart() override {
    totalWaterParticles = ParticleCountOf(0);
    totalPoisonParticles = ParticleCountOf(1);
    ResetTargets();
  }

  void ShowFace(Ref<Node> face, bool turnBack) {
    // Both fades run side by side: the usual face goes out while the new one comes in.
    Run(FadeIn(Target, 0, turnBack, FadeSeconds));
    Run(FadeIn(face, 1, turnBack, FadeSeconds));
  }

  Routine FadeIn(Ref<Node> spriteObject, float targetOpacity, bool turnBack, float duration) {
    const Ref<SpriteRenderer> sprite = spriteObject->Get<SpriteRenderer>();
    // Read before the fade changes it, as it is the opacity to return to.
    const float startOpacity = sprite->color.a;
    co_await Animate(*this).FadeAlpha(sprite, targetOpacity, duration, Ease::Linear);
    if (!turnBack) co_return;
    co_await Seconds(TurnBackAfter);
    // The inner call passes false for `turnBack`, so the fade goes back once and ends there.
    co_await FadeIn(spriteObject, startOpacity, false, FadeSeconds);
  }

  Routine WaitAndReset(float waitTime) {
    co_await Seconds(waitTime);
    Reset();
  }
};
REGISTER(Level182GameController)

/// The drinker's mouth. Water is swallowed; poison stays in sight.
class Level182TargetController : public Component {
  COMPONENT(Level182TargetController, Component)
  FIELDS(LevelController)

 public:
  // Must run before the first drop arrives: the limits start at 0, which a count of 0 already
  // meets.
  void ResetTarget(int numberOfWaterToEnter, int numberOfPoisonToEnter) {
    totalWaterEntered = totalPoisonEntered = 0;
    successLimit = numberOfWaterToEnter;
    failLimit = numberOfPoisonToEnter;
    isFinalized = false;
  }

 private:
  Ref<Level182GameController> LevelController;
  int totalWaterEntered = 0, totalPoisonEntered = 0, successLimit = 0, failLimit = 0;
  bool isFinalized = false;

  void OnTriggerEnter2D(Collider2D& other) override {
    if (isFinalized) return;
    Node& drop = other.Owner();
    if (drop.HasTag(TagWater)) {
      ++totalWaterEntered;
      drop.Destroy();
    } else if (drop.HasTag(TagPoison)) {
      ++totalPoisonEntered;
    }

    // Set before the level is told. The reset after a failure comes 2 seconds later, and drops
    // that arrive until then must not count or report again.
    isFinalized = totalPoisonEntered >= failLimit || totalWaterEntered >= successLimit;
    // An entry raises one count at most, so a single drop cannot reach both limits. With 49 of
    // water swallowed, a second drop of poison still fails the level.
    if (totalPoisonEntered >= failLimit) {
      LevelController->OnFailure();
    } else if (isFinalized) {
      LevelController->OnSuccess();
    }
  }
};
REGISTER(Level182TargetController)

void Level182GameController::ResetTargets() {
  Target->Get<Level182TargetController>()->ResetTarget(WaterToWin, PoisonToFail);
}

/// Stands beside the world's `PinoutGameController`, and reports only once.
class Level185GameController : public GyroTestController {
  COMPONENT(Level185GameController, GyroTestController)

  bool m_reported = false;

  void OnTargetHeld() override {
    // `std::exchange` returns the old value while setting the new one, so the first call reports
    // and later ones do nothing.
    if (!std::exchange(m_reported, true)) OnSuccessDelegate();
  }
};
REGISTER(Level185GameController)

class Level185CellManager : public PinoutCellManager {
  COMPONENT(Level185CellManager, PinoutCellManager)
};
REGISTER(Level185CellManager)

}  // namespace mindloft
