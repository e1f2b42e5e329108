// Two balls are let go, and must meet by rolling over the lines that the player has drawn.

#include "engine/physics/physics_2d.h"
#include "engine/render/mesh_renderer.h"
#include "mechanics/worlds/line_baker.h"
#include "mechanics/worlds/three_dim_world.h"

namespace mindloft {

/// Each line becomes a plank that falls; a mere tap, a round pebble.
class LoveBallGameController : public LineDrawingWorldController {
  COMPONENT(LoveBallGameController, LineDrawingWorldController)
  FIELDS(lineTemplate, twoDimWorld, minDrawDistance, lineThickness, maleBall, femaleBall, areBallsInMotion,
         onReleased, onReset)

 public:
  void StartGame() {
    if (currentGameState != LoveBallGameState::Drawing) return;
    maleCollider = Release(*maleBall);
    femaleCollider = Release(*femaleBall);
    currentGameState = LoveBallGameState::BallsInMotion;
    onReleased();
  }

  void ResetGame() {
    if (currentGameState == LoveBallGameState::Finalized) return;
    currentGameState = LoveBallGameState::Drawing;
    for (const Ref<Node>& shape : std::exchange(drawnMeshList, {})) shape->Destroy();
    HangUp(*maleBall, maleCollider, maleBallInitialLocation);
    HangUp(*femaleBall, femaleCollider, femaleBallInitialLocation);
    onReset();
  }

 private:
  enum class LoveBallGameState { None, Drawing, BallsInMotion, Finalized };

  Template lineTemplate;
  Ref<Node> maleBall, femaleBall;
  std::vector<Ref<Node>> drawnMeshList;
  Vec2 maleBallInitialLocation{0}, femaleBallInitialLocation{0};
  /// The balls are solid only while they are in motion.
  Ref<Collider2D> maleCollider, femaleCollider;
  bool areBallsInMotion = false;
  LoveBallGameState currentGameState = LoveBallGameState::None;
  Event<> onReleased, onReset;

  static Ref<Collider2D> Release(Node& ball) {
    ball.Get<Rigidbody2D>()->SetBodyType(BodyType::Dynamic);
    return ball.Add<CircleCollider2D>();
  }

  static void HangUp(Node& ball, Ref<Collider2D>& collider, Vec2 place) {
    ball.Get<Rigidbody2D>()->SetBodyType(BodyType::Static);
    if (collider) std::exchange(collider, {})->Destroy();
    ball.SetLocalPosition(Vec3(place, 0));
    ball.SetAngle(0);
  }

  void OnCreate() override {
    maleBallInitialLocation = maleBall->LocalPosition();
    femaleBallInitialLocation = femaleBall->LocalPosition();
    maleBall->Remove<CircleCollider2D>();
    femaleBall->Remove<CircleCollider2D>();
    currentGameState = LoveBallGameState::Drawing;
    ViewportLimits = {10, 10};
    TablePosition = {60, 0};
  }

  void OnFingerDown(Vec2 fingerPosition) override {
    Super::OnFingerDown(fingerPosition);
    StartLine(lineTemplate);
  }

  void OnFingerUp() override {
    Super::OnFingerUp();
    if (currentLine) drawnMeshList.push_back(BakeCurrentLine(BodyType::Dynamic));
  }

  void OnFingerTap(Vec2) override {}

  void OnUpdate() override {
    if (currentGameState != LoveBallGameState::BallsInMotion) return;
    constexpr float Border = 1.1f;
    if (!IsObjectInsideLimits(maleBall->LocalPosition(), Border) ||
        !IsObjectInsideLimits(femaleBall->LocalPosition(), Border)) {
      OnFailureDelegate();
      ResetGame();
    } else if (m_haveMet || femaleCollider->IsTouching(*maleCollider)) {
      currentGameState = LoveBallGameState::Finalized;
      OnSuccessDelegate();
    }
  }

  /// A long frame holds several steps of physics, and the balls may touch in only one of them.
  void OnFixedUpdate() override {
    m_haveMet = maleCollider && (m_haveMet || femaleCollider->IsTouching(*maleCollider));
  }

  bool m_haveMet = false;
};

/// Hosts the game, and passes the level's two buttons on to it.
class LoveBallBaseCellManager : public ThreeDimWorldBaseCellManager {
  COMPONENT(LoveBallBaseCellManager, ThreeDimWorldBaseCellManager)
  HANDLERS(StartGame, ResetGame)

  void StartGame() { worldInstance->Get<LoveBallGameController>()->StartGame(); }
  void ResetGame() { worldInstance->Get<LoveBallGameController>()->ResetGame(); }
};

REGISTER(LoveBallGameController)
REGISTER(LoveBallBaseCellManager)

}  // namespace mindloft
