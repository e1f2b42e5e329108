// Levels that end with a short scripted animation, a test of positions, a pairing of taps or a trap.

#include "app/app_constants.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics_2d.h"
#include "engine/ui/image.h"
#include "mechanics/moves.h"

namespace mindloft {

/// The street lamp drops, and the angry kid keels over.
class Level23CellManager : public BaseCellManager {
  COMPONENT(Level23CellManager, BaseCellManager)
  FIELDS(angryKidUp, angryKidDown, lamp, dropStrretlamp)

  Ref<Node> angryKidUp, angryKidDown, lamp;
  Ref<AudioSource> dropStrretlamp;
  Animation sequence;

  void NextStep() override {
    if (!CountStep(*this) || sequence.IsPlaying()) return;
    Play(dropStrretlamp);
    sequence = Animate(*this).RealTime().OnComplete([this] { ReportSuccess(); });
    sequence.Move(lamp, {lamp->LocalPosition().x, angryKidUp->LocalPosition().y / 3}, 0.5f, Ease::InQuad);
    sequence.Then().SetActive(lamp, false);
    sequence.Rotate(angryKidUp, -90, 0.7f).MoveOnto(angryKidUp, angryKidDown, 0.7f);
    sequence.Then().SetActive(angryKidUp, false).SetActive(angryKidDown, true);
  }
};
REGISTER(Level23CellManager)

/// The drone has to come all the way down.
class Level25CellManager : public BaseCellManager {
  COMPONENT(Level25CellManager, BaseCellManager)
  FIELDS(Drone, transitionsObject)
  HANDLERS(CheckIfDroneOnFloor)

  static constexpr float FloorY = -550;

  Ref<Node> Drone, transitionsObject;

  void CheckIfDroneOnFloor() {
    if (Drone->LocalPosition().y >= FloorY) return;
    Log::Info("Yerdeeeeeeeee");
    Play(transitionsObject);
    NextStep();
  }

  void NextStep() override {
    if (CountStep(*this)) SucceedAfter(*this, 2.4f);
  }
};
REGISTER(Level25CellManager)

/// The piggy bank lands on its back, and its money comes to light.
class Level108CellManager : public BaseCellManager {
  COMPONENT(Level108CellManager, BaseCellManager)
  FIELDS(money, piggy)

  Ref<Node> money, piggy;
  Animation sequence;

  void NextStep() override {
    if (!CountStep(*this) || sequence.IsPlaying()) return;
    money->SetPosition(Vec2(piggy->Position().x, money->Position().y));
    sequence = Animate(*this).RealTime().OnComplete([this] { ReportSuccess(); });
    sequence.Rotate(piggy, -180, 1).MoveOnto(piggy, money, 1);
    sequence.Then().FadeAlpha(money->Get<Image>(), 1, 1);
  }
};
REGISTER(Level108CellManager)

/// Three cats have to be within one upright strip when the button is pressed.
class Level121CellManager : public BaseCellManager {
  COMPONENT(Level121CellManager, BaseCellManager)
  FIELDS(catFirst, catSecond, catThird, transition, leftX, leftY)
  HANDLERS(NextThing)

  Ref<Node> catFirst, catSecond, catThird;
  /// Ends the level with its last call.
  Ref<TransitionSet> transition;
  /// The strip's left and right edges, as anchored x. Both are outside it.
  float leftX = -250, leftY = 50;

  bool IsInPlace(const Node& cat) const {
    const float x = cat.AnchoredPosition().x;
    return x > leftX && x < leftY;
  }

  void NextThing() {
    if (IsInPlace(*catFirst) && IsInPlace(*catSecond) && IsInPlace(*catThird)) return Play(transition);
    Failure();
  }
};
REGISTER(Level121CellManager)

/// Love wins as soon as its trap has caught something.
class Level181CellManager : public BaseCellManager {
  COMPONENT(Level181CellManager, BaseCellManager)
  FIELDS(HeartSpawner)

  Ref<Node> HeartSpawner;

 public:
  void OnSuccess() {
    HeartSpawner->SetActive(true);
    Play(TransitionsOf(Owner()));
    ReportSuccess();
  }
};
REGISTER(Level181CellManager)

/// A trigger that stops a "Target" from rolling on.
class TrapController : public Component {
  COMPONENT(TrapController, Component)
  FIELDS(CellObject)

  Ref<Level181CellManager> CellObject;

  void OnTriggerEnter2D(Collider2D& other) override {
    if (!other.Owner().HasTag(AppConstants::TagTarget)) return;
    if (const Ref<Rigidbody2D> body = other.Get<Rigidbody2D>()) body->angularDrag = 100;
    CellObject->OnSuccess();
  }
};
REGISTER(TrapController)

/// The kid's two leaps over the gap. It only animates; the level has another component for its logic.
class Level189CellManager : public Component {
  COMPONENT(Level189CellManager, Component)
  FIELDS(kid)
  HANDLERS(FailJump, SuccesJump)

  Ref<Node> kid;

  void FailJump() {
    TakeOffFrom({-227, 524}).Jump(kid, {118, -305}, 400, 1, 1.5f).Then().MoveAnchored(kid, {-430, 466}, 1);
  }

  void SuccesJump() { TakeOffFrom({-227, 556}).Jump(kid, {415, 454}, 300, 1, 1.5f); }

  Animation TakeOffFrom(Vec2 edge) { return Animate(*this).Jump(kid, edge, 150, 1, 1).Then(); }
};
REGISTER(Level189CellManager)

/// Once the last step is done, nothing counts as a mistake.
class Level269CellManager : public BaseCellManager {
  COMPONENT(Level269CellManager, BaseCellManager)

  bool isFinished = false;

  void NextStep() override {
    Super::NextStep();
    if (stepSize == questionStepSize) isFinished = true;
  }

  void Failure() override {
    if (!isFinished) Super::Failure();
  }
};
REGISTER(Level269CellManager)

/// Every two taps have to be a coloured thing and its grey partner, in either order.
class Level272CellManager : public BaseCellManager {
  COMPONENT(Level272CellManager, BaseCellManager)
  FIELDS(transitions, onReset)
  HANDLERS(ClickColored, ClickGray, Reset)

  /// One for each pair. It should take its two out of play, or they would count again.
  std::vector<Ref<TransitionSet>> transitions;
  /// Raised whenever the choice is dropped, for the scene to take its marks off.
  Event<> onReset;
  int stepCounter = 0, counter = 0;
  /// From 1; 0 while nothing on that side is chosen.
  int indexColored = 0, indexGray = 0;

  void ClickColored(int index) {
    indexColored = index;
    CountTap();
  }

  void ClickGray(int index) {
    indexGray = index;
    CountTap();
  }

  void Reset() {
    indexColored = indexGray = counter = 0;
    onReset();
  }

  void CountTap() {
    if (++counter != 2) return;
    if (indexColored == indexGray) {
      Play(transitions.at(indexColored - 1));
      if (++stepCounter == std::ssize(transitions)) NextStep();
    } else {
      Failure();
    }
    Reset();
  }
};
REGISTER(Level272CellManager)

}  // namespace mindloft
