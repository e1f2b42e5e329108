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

}  // namespace mindloft
