// Levels in which pieces are dragged onto their places and stay there.

#include "engine/audio/audio_source.h"
#include "mechanics/moves.h"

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
    if (CountStep(*this)) RunFinale(*this, 0, TransitionsOf(finalTransition), finalTransitionWaitTime);
  }

  void OpenDoor() {
    if (keyIn && HasStepsLeft(*this) && CountStep(*this))
      RunFinale(*this, 0, TransitionsOf(finalTransition), finalTransitionWaitTime);
  }
};
REGISTER(Level293CellManager)

}  // namespace mindloft
