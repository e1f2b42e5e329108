// Levels in which pieces are dragged onto their places and stay there.

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/input/drag.h"
#include "engine/physics/physics_2d.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "mechanics/detectors/collision_listeners.h"
#include "mechanics/drop_finales.h"
#include "mechanics/gift_icons.h"
#include "mechanics/kinds/input_kinds.h"
#include "mechanics/music_loan.h"

namespace mindloft {

/// The flower opens once it has met what it needs; its pay-off ends by calling `GameSuccess`.
class Level2CellManager : public BaseCellManager {
  COMPONENT(Level2CellManager, BaseCellManager)
  FIELDS(flowerSfx, finalTransitions)
  HANDLERS(GameSuccess)

  Ref<AudioSource> flowerSfx;
  Ref<TransitionSet> finalTransitions;

  void NextStepWithInteraction(const Contact&) override {
    if (!HasStepsLeft(*this) || !CountStep(*this)) return;
    Play(flowerSfx);
    Play(finalTransitions);
  }

  void GameSuccess() { SucceedAfter(*this, 0.8f); }
};
REGISTER(Level2CellManager)

/// Whatever hides the key reveals it (`NextStep`), the key goes into the lock, and then the door opens
/// (`OpenDoor`). A door tapped before the key is in stays shut and counts nothing.
class Level293CellManager : public DropFinaleCellManager {
  COMPONENT(Level293CellManager, DropFinaleCellManager)
  FIELDS(keyTransition)
  HANDLERS(OpenDoor)

  Ref<Node> keyTransition;
  bool keyIn = false;

  void NextStep() override {
    Play(keyTransition);
    CountStep(*this);
  }

  void NextStepWithInteraction(const Contact& objects) override {
    if (HasStepsLeft(*this) && objects.size() == 2) {
      LockPiece(*objects[0]);
      keyIn = true;
    }
    if (CountStep(*this)) RunFinalRoutine();
  }

  void OpenDoor() {
    if (keyIn && HasStepsLeft(*this) && CountStep(*this)) RunFinalRoutine();
  }
};
REGISTER(Level293CellManager)

/// The car drives on until it is stopped; stopped before every part is on, it sets off again. A part goes on
/// only while the car stands: one that meets it on the move plays `whileMoving` and stays in the hand.
/// `whenFitted` plays as the last part goes on.
class Level28CellManager : public BaseCellManager {
  COMPONENT(Level28CellManager, BaseCellManager)
  FIELDS(CarAnim, MenAnim, carRepair, carStop, afterCarRepair, stopButton, whenFitted, whileMoving)
  HANDLERS(StopCar)

  Ref<Animator> CarAnim, MenAnim;
  Ref<AudioSource> carRepair, carStop;
  Ref<Node> afterCarRepair, whenFitted, whileMoving;
  Ref<Button> stopButton;
  bool standing = false;

  void NextStepWithInteraction(const Contact& objects) override {
    if (!standing) {
      if (HasStepsLeft(*this)) Play(whileMoving);
      return;
    }
    if (HasStepsLeft(*this) && objects.size() == 2) LogContact(objects);
    if (CountOwnDrop(*this, objects)) Play(whenFitted);
  }

  void StopCar() {
    stopButton->SetInteractable(false);
    standing = true;
    CarAnim->SetTrigger("stop");
    afterCarRepair->SetActive(false);
    Play(carStop);
    if (HasStepsLeft(*this)) {
      Run(C_Restart());
      return;
    }
    MenAnim->SetTrigger("move");
    Run(C_Repaired());
  }

  Routine C_Restart() {
    co_await Seconds(1);
    afterCarRepair->SetActive(true);
    co_await Seconds(2.3f);
    standing = false;
    CarAnim->SetTrigger("move");
    stopButton->SetInteractable(true);
  }

  Routine C_Repaired() {
    co_await Seconds(1);
    Play(carRepair);
    co_await Seconds(3);
    ReportSuccess();
  }
};
REGISTER(Level28CellManager)

/// Every piece stays where it reaches its place, and the place plays its first child's transitions.
class Level283CellManager : public BaseCellManager {
  COMPONENT(Level283CellManager, BaseCellManager)
  FIELDS(finalTranstionEndTime)

  float finalTranstionEndTime = 1;

  void NextStepWithInteraction(const Contact& objects) override {
    if (HasStepsLeft(*this) && objects.size() == 2) {
      LockPiece(*objects[0]);
      PlayFirstChild(objects[1]);
    }
    if (CountStep(*this)) SucceedAfter(*this, finalTranstionEndTime);
  }
};
REGISTER(Level283CellManager)

/// The first drop cuts the apple: the halves appear where it was. Each later one hands a half over: it glides
/// onto its taker and stays. Both sides of every drop meet nothing more.
class Level287CellManager : public BaseCellManager {
  COMPONENT(Level287CellManager, BaseCellManager)
  FIELDS(finalTransitionWaitTime, halfApple)

  float finalTransitionWaitTime = 1;
  Ref<Node> halfApple;

  void NextStepWithInteraction(const Contact& objects) override {
    if (HasStepsLeft(*this) && objects.size() == 2) {
      for (const Ref<Node>& object : objects) {
        object->Remove<Rigidbody2D>();
        object->Remove<BoxCollider2D>();
      }
      if (TransitionsOf(objects[0])) stepSize == 0 ? Cut(objects) : HandOver(objects);
    }
    if (CountStep(*this)) SucceedAfter(*this, finalTransitionWaitTime);
  }

  void Cut(const Contact& objects) {
    halfApple->SetActive(true);
    halfApple->SetPosition(objects[1]->Position());
    Play(objects[0]);
  }

  void HandOver(const Contact& objects) {
    objects[0]->Remove<Drag>();
    if (const Ref<Image> image = objects[0]->Get<Image>()) image->SetRaycastTarget(false);
    Animate(*this).MoveOnto(objects[0], objects[1], 0.4f);
  }
};
REGISTER(Level287CellManager)

/// Every piece that reaches its place stays there and plays its own transitions; `NextStep` only counts.
class Level290CellManager : public DropFinaleCellManager {
  COMPONENT(Level290CellManager, DropFinaleCellManager)

  void NextStep() override { CountStep(*this); }

  void NextStepWithInteraction(const Contact& objects) override {
    if (CountOwnDrop(*this, objects)) RunFinalRoutine();
  }
};
REGISTER(Level290CellManager)

/// Every piece that reaches its place stays exactly where it touched it; `NextStep` only counts.
class Level310CellManager : public DropFinaleCellManager {
  COMPONENT(Level310CellManager, DropFinaleCellManager)

  void NextStep() override { CountStep(*this); }

  void NextStepWithInteraction(const Contact& objects) override {
    if (HasStepsLeft(*this) && objects.size() == 2) LockPiece(*objects[0]);
    if (CountStep(*this)) RunFinalRoutine();
  }
};
REGISTER(Level310CellManager)

/// The level needs silence, so the game's music keeps off while it is shown; every drop is locked and plays
/// its own pay-off, and the music comes back with the last one.
class Level292CellManager : public DropFinaleCellManager {
  COMPONENT(Level292CellManager, DropFinaleCellManager)
  void OnStart() override {
    Super::OnStart();
    SilenceMusic(*this);
  }

  void NextStep() override { CountStep(*this); }

  void NextStepWithInteraction(const Contact& objects) override {
    if (!CountOwnDrop(*this, objects)) return;
    GiveMusicBack(*this);
    RunFinalRoutine();
  }
};
REGISTER(Level292CellManager)

/// The presents are the gift icons of the game's own screen: the level's gifts lie over them, and each one
/// that reaches its place stays there and unwraps.
class Level313CellManager : public GiftIconsCellManager {
  COMPONENT(Level313CellManager, GiftIconsCellManager)

  void NextStepWithInteraction(const Contact& objects) override {
    if (HasStepsLeft(*this) && objects.size() == 2) {
      Unpin(*objects[0]);
      LockPiece(*objects[0]);
      PlayFirstChild(objects[0]);
    }
    if (CountStep(*this)) RunFinalRoutine();
  }
};
REGISTER(Level313CellManager)

/// The dragged piece is a tool: whatever it touches stays put and plays its own transitions, which are what
/// count the step.
class Level343CellManager : public BaseCellManager {
  COMPONENT(Level343CellManager, BaseCellManager)

  void NextStepWithInteraction(const Contact& objects) override {
    if (!HasStepsLeft(*this) || objects.size() != 2) return;
    LockPiece(*objects[1]);
    PlayFirstInChildren(objects[1]);
  }
};
REGISTER(Level343CellManager)

/// Drops onto the caterpillar, with a change of its own at the twelfth.
class Level306CellManager : public DragTargetCollisionCellManager {
  COMPONENT(Level306CellManager, DragTargetCollisionCellManager)
  FIELDS(headTransition, headDone)

  Ref<TransitionSet> headTransition;
  bool headDone = false;

  void OnUpdate() override {
    if (FirstTime(headDone, stepSize == 12)) Play(headTransition);
  }
};
REGISTER(Level306CellManager)

/// Three drops with the shovel, then the watering can takes over for the rest.
class Level345CellManager : public DragTargetCollisionCellManager {
  COMPONENT(Level345CellManager, DragTargetCollisionCellManager)
  FIELDS(waterCan, shovelTransition, shovel, fideFirst, fideSecond, fideThird, thirdStep)
  HANDLERS(Success)

  Ref<CollisionEnterListener> waterCan;
  Ref<TransitionSet> shovelTransition;
  Ref<Node> shovel, fideFirst, fideSecond, fideThird;
  bool thirdStep = false;

  void OnUpdate() override {
    if (!FirstTime(thirdStep, stepSize == 3)) return;
    Play(shovelTransition);
    shovel->SetActive(false);
    waterCan->SetEnabled(true);
    for (const Ref<Node>& sapling : {fideFirst, fideSecond, fideThird}) sapling->SetActive(true);
  }

  void Success() { ReportSuccess(); }
};
REGISTER(Level345CellManager)

/// Drops with a change of their own at the fourth.
class Level354CellManager : public DragTargetCollisionCellManager {
  COMPONENT(Level354CellManager, DragTargetCollisionCellManager)
  FIELDS(transition, solved)

  Ref<TransitionSet> transition;
  bool solved = false;

  void OnUpdate() override {
    if (FirstTime(solved, stepSize == 4)) Play(transition);
  }
};
REGISTER(Level354CellManager)

}  // namespace mindloft
