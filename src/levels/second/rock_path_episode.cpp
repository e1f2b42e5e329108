// Journey episode 13: one drawn line becomes a fixed ramp, and the rock that rolls down it must come to rest
// in the vent.

#include <algorithm>

#include "app/app_constants.h"
#include "engine/animation/animation.h"
#include "engine/content/field_check.h"
#include "engine/content/template.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/sprite_renderer.h"
#include "mechanics/moves.h"
#include "mechanics/worlds/line_baker.h"
#include "mechanics/worlds/three_dim_world.h"

namespace mindloft {

/// Tells whether the rock has stayed inside it long enough.
class BJLevel13TargetController : public Component {
  COMPONENT(BJLevel13TargetController, Component)
  FIELDS(StuckTimer)

 public:
  bool IsRockAtTarget = false, IsRockStuckAtTarget = false;
  /// Seconds that the rock must stay; no more than its judge waits, or a rock at rest here would fail.
  float StuckTimer = 1;

  void OnCreate() override { m_stuckSeconds = StuckTimer; }

  void OnTriggerEnter2D(Collider2D& other) override {
    if (IsRock(other)) IsRockAtTarget = true;
  }

  /// Once a step of physics.
  void OnTriggerStay2D(Collider2D& other) override {
    if (!IsRock(other) || IsRockStuckAtTarget) return;
    StuckTimer -= Time::FixedDelta;
    IsRockStuckAtTarget = StuckTimer < 0;
  }

  void OnTriggerExit2D(Collider2D& other) override {
    if (IsRock(other)) Clear();
  }

  void Clear() {
    StuckTimer = m_stuckSeconds;
    IsRockAtTarget = IsRockStuckAtTarget = false;
  }

 private:
  static bool IsRock(const Collider2D& other) { return other.Owner().HasTag(AppConstants::TagTarget); }

  float m_stuckSeconds = 1;
};
REGISTER(BJLevel13TargetController)

class BJLevel13CellManager;

/// One line is drawn in each attempt, and becomes a fixed ramp for the rock.
class BJLevel13GameController : public LineDrawingWorldController {
  COMPONENT(BJLevel13GameController, LineDrawingWorldController)
  FIELDS(linePrefab, twoDimWorld, minDrawDistance, lineThickness, rockObject, lavaObject, targetController,
         FailTimer, onReleased, onReset)

 public:
  enum class LoveBallGameState { None, Drawing, BallsInMotion, Finalized };

  Template linePrefab;
  /// Tagged "Target", with a body that is fixed until it is let go.
  Ref<Node> rockObject, lavaObject;
  Ref<BJLevel13TargetController> targetController;
  Vec3 rockInitialLocation{0}, rockLastLocation{0};
  Quat rockInitialRotation{1, 0, 0, 0};
  std::vector<Ref<Node>> drawnMeshList;
  LoveBallGameState currentGameState = LoveBallGameState::None;
  /// Seconds that the rock must rest before it is judged.
  float FailTimer = 1;
  Ref<BJLevel13CellManager> cellManager;
  /// For the scene's acting.
  Event<> onReleased, onReset;

  bool isRockStuckAtTarget() const { return targetController->IsRockStuckAtTarget; }
  void Initialize(BJLevel13CellManager& host) { cellManager = host; }

  void CheckFields(const FieldCheck& check) const override {
    check.Require(!targetController || targetController->StuckTimer <= FailTimer, "FailTimer",
                  "must be no shorter than the time the rock must stay in the target");
  }

  void OnCreate() override {
    currentGameState = LoveBallGameState::None;
    rockInitialLocation = rockLastLocation = rockObject->LocalPosition();
    rockInitialRotation = rockObject->LocalRotation();
    drawnMeshList.clear();
    currentGameState = LoveBallGameState::Drawing;
    ViewportLimits = {10, 10};
    TablePosition = {60, 0};
  }

  void OnFingerDown(Vec2 fingerPosition) override {
    if (currentGameState != LoveBallGameState::Drawing) return;
    Super::OnFingerDown(fingerPosition);
    StartLine(linePrefab);
  }

  /// The line becomes a fixed ramp, and the rock falls. A mere tap leaves a pebble that stays put.
  void OnFingerUp() override {
    Super::OnFingerUp();
    if (!currentLine) return;
    drawnMeshList.push_back(BakeCurrentLine(BodyType::Static));
    StartGame();
  }

  void OnFingerTap(Vec2) override {}

  void StartGame() {
    rockObject->Get<Rigidbody2D>()->SetBodyType(BodyType::Dynamic);
    currentGameState = LoveBallGameState::BallsInMotion;
    onReleased();
  }

  void ResetGame() {
    if (currentGameState == LoveBallGameState::Finalized) return;
    currentGameState = LoveBallGameState::Drawing;
    FailTimer = 1;
    for (const Ref<Node>& shape : std::exchange(drawnMeshList, {})) shape->Destroy();
    if (currentLine) std::exchange(currentLine, {})->Destroy();
    rockObject->Get<Rigidbody2D>()->SetBodyType(BodyType::Static);
    rockObject->SetLocalPosition(rockInitialLocation);
    rockObject->SetLocalRotation(rockInitialRotation);
    rockLastLocation = rockInitialLocation;
    // A rock put back by hand may leave the target without a physics step to say so.
    targetController->Clear();
    onReset();
  }

  void OnUpdate() override;

 private:
  void Fail();
  Routine FinalTransitions();
};
REGISTER(BJLevel13GameController)

/// Hosts the world, and plays its five transitions once the rock is home.
class BJLevel13CellManager : public ThreeDimWorldBaseCellManager {
  COMPONENT(BJLevel13CellManager, ThreeDimWorldBaseCellManager)
  FIELDS(rockObject)
  HANDLERS(Reset)

 public:
  /// The panel's own picture of the rock, which takes over from the world's.
  Ref<Node> rockObject;

  void OnStart() override {
    Super::OnStart();
    Game().Initialize(*this);
  }

  void Reset() { Game().ResetGame(); }

  void StartFinalTransitions() {
    const std::vector<Ref<TransitionSet>> sets = AllTransitionsOf(Owner());
    rockObject->SetLocalRotation(Game().rockObject->LocalRotation());
    for (size_t i = 0; i < std::min<size_t>(3, sets.size()); ++i) Play(sets[i]);
    Animate(*this).RealTime().Then(0.5f).Call([sets] {
      if (sets.size() > 3) Play(sets[3]);
    });
    Animate(*this).RealTime().Then(1.5f).Call([this, sets] {
      if (sets.size() > 4) Play(sets[4]);
      ReportSuccess();
    });
  }

 private:
  BJLevel13GameController& Game() const { return *worldInstance->Get<BJLevel13GameController>(); }
};
REGISTER(BJLevel13CellManager)

void BJLevel13GameController::OnUpdate() {
  if (currentGameState != LoveBallGameState::BallsInMotion) return;
  const Vec3 rock = rockObject->LocalPosition();
  if (!IsObjectInsideLimits(rock, 1.1f)) return Fail();
  if (glm::distance(Vec2(rock), Vec2(rockLastLocation)) > 0.1f) {
    FailTimer = 1;
    rockLastLocation = rock;
    return;
  }
  if ((FailTimer -= Time::Delta()) >= 0) return;
  if (!isRockStuckAtTarget()) return Fail();
  cellManager->StartFinalTransitions();
  Run(FinalTransitions());
  currentGameState = LoveBallGameState::Finalized;
}

void BJLevel13GameController::Fail() {
  cellManager->ReportFailure();
  ResetGame();
}

Routine BJLevel13GameController::FinalTransitions() {
  const Ref<SpriteRenderer> rock = rockObject->GetInChildren<SpriteRenderer>();
  const Ref<SpriteRenderer> lava = lavaObject->GetInChildren<SpriteRenderer>();
  constexpr float FadeSeconds = 0.5f;
  for (float t = 0; t < FadeSeconds; t += Time::Delta()) {
    for (const Ref<SpriteRenderer>& sprite : {rock, lava})
      sprite->color = Color{1, 1, 1, 1 - t / FadeSeconds};
    co_await NextFrame();
  }
  for (const Ref<SpriteRenderer>& sprite : {rock, lava}) sprite->color = Color{1, 1, 1, 0};
}

}  // namespace mindloft
