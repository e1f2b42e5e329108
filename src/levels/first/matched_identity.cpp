// Levels in which a piece counts only on a place of its own kind.

#include "engine/animation/animation.h"
#include "mechanics/drop_finales.h"
#include "mechanics/gift_icons.h"
#include "mechanics/identity.h"

namespace mindloft {

PIECE_IDENTITY(Level314PlayerId, playerID)

/// The gifts lie over the game screen's gift icons; each one counts only with its own owner, glides into
/// their hands and unwraps there.
class Level314CellManager : public GiftIconsCellManager {
  COMPONENT(Level314CellManager, GiftIconsCellManager)

  void NextStepWithInteraction(const Contact& objects) override {
    if (!HasStepsLeft(*this) || !SameIdentity(objects)) return;
    const Ref<Node> gift = objects[0];
    Unpin(*gift);
    LockPiece(*gift);
    if (gift->ChildCount() > 0 && TransitionsOf(gift->Child(0)))
      Animate(*this).MoveOnto(gift, objects[1], 0.4f).Call([gift] { PlayFirstChild(gift); });
    if (CountStep(*this)) RunFinalRoutine();
  }
};
REGISTER(Level314CellManager)

}  // namespace mindloft
