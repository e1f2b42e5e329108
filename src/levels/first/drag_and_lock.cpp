// Levels in which pieces are dragged onto their places and stay there.

#include "engine/audio/audio_source.h"
#include "mechanics/moves.h"
#include "mechanics/music_loan.h"

namespace mindloft {
namespace {

/// The short final routine of most of these levels: the pay-off of `finalTransition`, if it has one, then
/// success after `seconds`.
void RunDropFinale(BaseCellManager& level, Ref<Node> finalTransition, float seconds) {
  RunFinale(level, 0, TransitionsOf(finalTransition), seconds);
}

}  // namespace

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
class Level293CellManager : public BaseCellManager {
  COMPONENT(Level293CellManager, BaseCellManager)
  FIELDS(keyTransition, finalTransition, finalTransitionWaitTime)
  HANDLERS(OpenDoor)

  Ref<Node> keyTransition, finalTransition;
  float finalTransitionWaitTime = 1;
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
    if (CountStep(*this)) RunDropFinale(*this, finalTransition, finalTransitionWaitTime);
  }

  void OpenDoor() {
    if (keyIn && HasStepsLeft(*this) && CountStep(*this))
      RunDropFinale(*this, finalTransition, finalTransitionWaitTime);
  }
};
REGISTER(Level293CellManager)

/// The level needs silence, so the game's music keeps off while it is shown; every drop is locked and plays
/// its own pay-off, and the music comes back with the last one.
class Level292CellManager : public BaseCellManager {
  COMPONENT(Level292CellManager, BaseCellManager)
  FIELDS(finalTransition, finalTransitionWaitTime)

  Ref<Node> finalTransition;
  float finalTransitionWaitTime = 1;

  void OnStart() override {
    Super::OnStart();
    SilenceMusic(*this);
  }

  void NextStep() override { CountStep(*this); }

  void NextStepWithInteraction(const Contact& objects) override {
    if (!CountOwnDrop(*this, objects)) return;
    GiveMusicBack(*this);
    RunDropFinale(*this, finalTransition, finalTransitionWaitTime);
  }
};
REGISTER(Level292CellManager)

}  // namespace mindloft
