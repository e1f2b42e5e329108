// Levels in which props are dragged until they touch their targets.

#include "app/util/utility_extensions.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/physics_2d.h"
#include "engine/ui/canvas.h"
#include "mechanics/drop_finales.h"
#include "mechanics/identity.h"
#include "mechanics/lasting_lock.h"
#include "mechanics/worlds/liquids.h"

namespace mindloft {

/// Each piece that reaches its place stays there for good and plays its first child's transitions.
class Level380CellManager : public DropFinaleCellManager {
  COMPONENT(Level380CellManager, DropFinaleCellManager)
  /// Unlike the other drop levels, it waits only as long as its template says.
  Level380CellManager() { finalTransitionWaitTime = 0; }

  void NextStepWithInteraction(const Contact& objects) override {
    if (HasStepsLeft(*this) && objects.size() == 2) {
      LogContact(objects);
      LockForGood(*objects[0]);
      PlayFirstChild(objects[0]);
    }
    if (CountStep(*this)) RunFinalRoutine();
  }
};
REGISTER(Level380CellManager)

/// Each piece that reaches its place stays there for good; the last one brings the pay-off.
class Level346CellManager : public BaseCellManager {
  COMPONENT(Level346CellManager, BaseCellManager)
  FIELDS(finalTransition, finalTranstionEndTime)

  Ref<Node> finalTransition;
  float finalTranstionEndTime = 0.6f;

  void NextStepWithInteraction(const Contact& objects) override {
    if (HasStepsLeft(*this) && objects.size() == 2) {
      LogContact(objects);
      LockForGood(*objects[0]);
    }
    if (CountStep(*this)) RunFinale(*this, 0, TransitionsOf(finalTransition), finalTranstionEndTime);
  }
};
REGISTER(Level346CellManager)

/// Every piece stays where it reaches its place and plays its own transitions; a beat after the last one,
/// `effectedObject` plays the pay-off.
class Level44CellManager : public BaseCellManager {
  COMPONENT(Level44CellManager, BaseCellManager)
  FIELDS(effectedObject)

  Ref<Node> effectedObject;

  void NextStepWithInteraction(const Contact& objects) override {
    if (HasStepsLeft(*this) && objects.size() == 2) LogContact(objects);
    if (CountOwnDrop(*this, objects)) RunFinale(*this, 1, TransitionsOf(effectedObject), 2);
  }
};
REGISTER(Level44CellManager)

/// Every piece stays where it reaches its place, and each drop plays `effectedObjects`, whose end calls
/// `GameSuccess`.
class Level87CellManager : public BaseCellManager {
  COMPONENT(Level87CellManager, BaseCellManager)
  FIELDS(effectedObjects)
  HANDLERS(GameSuccess)

  Ref<Node> effectedObjects;

  void NextStepWithInteraction(const Contact& objects) override {
    if (!HasStepsLeft(*this)) return;
    if (objects.size() == 2) {
      LockPiece(*objects[0]);
      Play(effectedObjects);
    }
    CountStep(*this);
  }

  void GameSuccess() { ReportSuccess(); }
};
REGISTER(Level87CellManager)

/// Two pieces that meet become one: both stay where they are, and the pay-off follows.
class Level51CellManager : public BaseCellManager {
  COMPONENT(Level51CellManager, BaseCellManager)
  FIELDS(effectedObject)

  Ref<Node> effectedObject;

  void NextStepWithInteraction(const Contact& objects) override {
    if (objects.size() != 2) return;
    LogContact(objects);
    for (const Ref<Node>& piece : objects) LockPiece(*piece);
    Play(effectedObject);
    SucceedAfter(*this, 4);
  }
};
REGISTER(Level51CellManager)

/// The mouse dashes between random spots until the cheese reaches it; then it stays to eat.
class Level378CellManager : public BaseCellManager {
  COMPONENT(Level378CellManager, BaseCellManager)
  FIELDS(finalTransition, mouseTransition, randomPoints, cheeseSet, randomPointIndex)
  HANDLERS(MouseToRandomPosition, CheckWin)

  /// How long a dash from one spot to the next takes.
  static constexpr float DashSeconds = 0.6f;

  Ref<Node> finalTransition;
  /// The mouse's scurry, on the mouse, played at every dash while the level moves the mouse itself.
  Ref<TransitionSet> mouseTransition;
  /// Spots beside the mouse, under the same parent.
  std::vector<Ref<Node>> randomPoints;
  bool cheeseSet = false;
  int randomPointIndex = 0;

  void NextStepWithInteraction(const Contact& objects) override {
    UtilityExtensions::Print(this, "stepSize : " + std::to_string(stepSize));
    if (!HasStepsLeft(*this) || objects.size() != 2) return;
    LockPiece(*objects[0]);
    cheeseSet = true;
    Run(C_ServeCheese());
  }

  Routine C_ServeCheese() {
    co_await NextFrame();
    Play(TransitionsOf(finalTransition));
  }

  void MouseToRandomPosition() {
    if (cheeseSet || randomPoints.empty()) return;
    randomPointIndex = Random::Shared().Range(0, static_cast<int>(randomPoints.size()));
    const Vec3 spot = randomPoints[randomPointIndex]->LocalPosition();
    Animate(*this).Move(&mouseTransition->Owner(), Vec2(spot), DashSeconds);
    mouseTransition->Play();
  }

  void CheckWin() {
    if (cheeseSet) ReportSuccess();
  }
};
REGISTER(Level378CellManager)

/// The piece must pass every target in one stroke: each counts once, and letting go before the last one
/// (`ResetDrag`) puts the piece back and re-arms them all.
class Level59CellManager : public BaseCellManager {
  COMPONENT(Level59CellManager, BaseCellManager)
  FIELDS(dragObjectRectTransform, parentRectTransform, targetColliders)
  HANDLERS(OnFingerTap, ResetDrag)

  Ref<Node> dragObjectRectTransform, parentRectTransform;
  std::vector<Ref<BoxCollider2D>> targetColliders;
  /// Where the piece starts, set when the level starts.
  Vec2 defaultPos{0};

  void OnStart() override {
    Super::OnStart();
    defaultPos = dragObjectRectTransform->AnchoredPosition();
  }

  /// Puts the piece a little below the finger, where it can be seen. The canvas converts through its camera
  /// on the daily challenge's screen, and directly on the game's overlay.
  void OnFingerTap() {
    const Ref<Canvas> canvas = parentRectTransform->GetInParents<Canvas>();
    if (!canvas) return;
    const Vec2 point = canvas->ScreenToLocal(*parentRectTransform, Input::PointerPosition());
    dragObjectRectTransform->SetAnchoredPosition({point.x, point.y - 80});
  }

  void NextStepWithInteraction(const Contact& objects) override {
    if (objects.size() != 2 || !HasStepsLeft(*this)) return;
    if (const Ref<BoxCollider2D> target = objects[1]->Get<BoxCollider2D>()) target->SetEnabled(false);
    if (!CountStep(*this)) return;
    LockPiece(*objects[0]);
    Play(objects[0]);
    SucceedAfter(*this, 1.5f);
  }

  void ResetDrag() {
    if (!HasStepsLeft(*this)) return;
    dragObjectRectTransform->SetAnchoredPosition(defaultPos);
    stepSize = 0;
    for (const Ref<BoxCollider2D>& target : targetColliders) target->SetEnabled(true);
  }
};
REGISTER(Level59CellManager)

PIECE_IDENTITY(Level36PlayerScript, playerId)

/// Two characters, of the kinds 0 and 1, must both get past a line. Each reacts to being met by one of them
/// with a child of its own: its first for the kind 0, its second for the kind 1.
class Level36CellManager : public BaseCellManager {
  COMPONENT(Level36CellManager, BaseCellManager)
  FIELDS(effectedObjects, effectedObjects2, TransitionMad, TransitionHappy, TransitionWin, collisionBool,
         xPosForWin)
  HANDLERS(MakeFalseCollisionBool, MoveObjectToFirstPos)

  /// The two characters.
  Ref<Node> effectedObjects, effectedObjects2;
  Ref<Node> TransitionMad, TransitionHappy, TransitionWin;
  /// Whether a character has met the other since the template last cleared it.
  bool collisionBool = false;
  /// The local x that both must pass.
  int xPosForWin = 0;

  void NextStepWithInteraction(const Contact& objects) override {
    if (objects.size() != 2) return;
    const std::optional<int> mover = IdentityOf(*objects[0]), met = IdentityOf(*objects[1]);
    if (!mover || !met) return;
    collisionBool = true;
    if (*mover < 0 || *mover > 1 || *met < 0 || *met > 1 || objects[1]->ChildCount() <= *mover) return;
    Play(TransitionsOf(objects[1]->Child(*mover)));
  }

  void MakeFalseCollisionBool() { collisionBool = false; }

  /// After a drag of a character: the second one's mood, the way back for one that met nobody, and the win.
  void MoveObjectToFirstPos(Ref<Node> obj) {
    Play(TransitionsOf(effectedObjects2->LocalPosition().x < xPosForWin ? TransitionMad : TransitionHappy));
    if (!collisionBool) PlayFirstChild(obj);
    Run(C_CheckWin());
  }

  bool Across(const Node& character) const { return character.LocalPosition().x > xPosForWin; }

  Routine C_CheckWin() {
    // A character that was just sent back gets there first.
    co_await NextFrame();
    if (!Across(*effectedObjects) || !Across(*effectedObjects2)) co_return;
    co_await Seconds(0.4f);
    Play(TransitionsOf(TransitionWin));
    co_await Seconds(0.8f);
    ReportSuccess();
  }
};
REGISTER(Level36CellManager)

/// Every piece that reaches its target sticks to it for good and rides along with it.
class Level9CellManager : public BaseCellManager {
  COMPONENT(Level9CellManager, BaseCellManager)
  FIELDS(sfx)

  Ref<AudioSource> sfx;

  void NextStepWithInteraction(const Contact& objects) override {
    if (!HasStepsLeft(*this)) return;
    if (objects.size() == 2) {
      LogContact(objects);
      LockForGood(*objects[0]);
      objects[0]->SetParent(objects[1], false);
      objects[0]->SetLocalPosition(Vec3(0));
    }
    Play(sfx);
    if (CountStep(*this)) ReportSuccess();
  }
};
REGISTER(Level9CellManager)

/// On a child of a drop: the drop turns to cinder where it meets a drop of the opposite layer, which is used
/// up. Its cinder stands still and meets nothing more.
class Level9LavaCollisionTrigger : public Component {
  COMPONENT(Level9LavaCollisionTrigger, Component)
  FIELDS(oppositeLayer)

 public:
  int oppositeLayer = WaterLayer;

  void OnTriggerEnter2D(Collider2D& other) override {
    if (other.Owner().Layer() != oppositeLayer) return;
    Node& drop = *Owner().Parent();
    drop.SetLayer(CinderLayer);
    other.Owner().Destroy();
    if (const Ref<Rigidbody2D> body = drop.Get<Rigidbody2D>()) body->SetBodyType(BodyType::Static);
    drop.Remove<CircleCollider2D>();
    Destroy();
  }
};
REGISTER(Level9LavaCollisionTrigger)

}  // namespace mindloft
