// Levels in which a piece counts only on a place of its own kind.

#include "app/util/utility_extensions.h"
#include "engine/animation/animation.h"
#include "engine/physics/physics_2d.h"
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

PIECE_IDENTITY(Level347PlayerId, playerId)

/// Every piece counts on a place of its own kind, and plays its first child's transitions there.
class Level347CellManager : public DropFinaleCellManager {
  COMPONENT(Level347CellManager, DropFinaleCellManager)
  void NextStepWithInteraction(const Contact& objects) override {
    UtilityExtensions::Print(this, "stepSize : " + std::to_string(stepSize));
    if (!HasStepsLeft(*this) || !SameIdentity(objects)) return;
    LockPiece(*objects[0]);
    PlayFirstChild(objects[0]);
    if (CountStep(*this)) RunFinalRoutine();
  }
};
REGISTER(Level347CellManager)

PIECE_IDENTITY(Level340PlayerId, playerId)

class Level340CellManager;

/// On the girl, who has the kind 1: keeps track of the boys' places, of kind 0, that she stands in.
class Level340GirlCollider : public Component {
  COMPONENT(Level340GirlCollider, Component)
  FIELDS(cellManager)

 public:
  Ref<Level340CellManager> cellManager;

  /// Tells the level whether she is clear of every boys' place. One that is gone or switched off, as a locked
  /// boy's is, holds her no longer, though it never reported her leaving.
  void Update();

  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;

 private:
  std::vector<Ref<Collider2D>> m_boysPlaces;
};

/// The boys count only while the girl is out of their area, or once she has her own place.
class Level340CellManager : public DropFinaleCellManager {
  COMPONENT(Level340CellManager, DropFinaleCellManager)
  FIELDS(girlLeftBoysArea)

 public:
  bool girlLeftBoysArea = false;

  void NextStepWithInteraction(const Contact& objects) override {
    UtilityExtensions::Print(this, "stepSize : " + std::to_string(stepSize));
    if (!HasStepsLeft(*this) || !SameIdentity(objects)) return;
    const int kind = *IdentityOf(*objects[0]);
    if (kind == 0 && !GirlIsAway()) return;
    if (kind != 0 && kind != 1) return;
    LockPiece(*objects[0]);
    PlayFirstChild(objects[0]);
    UtilityExtensions::Print(this, "ID : " + std::to_string(kind));
    if (kind == 1) girlLeftBoysArea = true;
    if (CountStep(*this)) RunFinalRoutine();
  }

 private:
  bool GirlIsAway() {
    for (const Ref<Level340GirlCollider>& girl : Owner().GetAllInChildren<Level340GirlCollider>())
      girl->Update();
    return girlLeftBoysArea;
  }
};
REGISTER(Level340CellManager)

void Level340GirlCollider::Update() {
  // Once she is placed, her collider is gone and the gate stays open.
  const Ref<Collider2D> own = Owner().Get<Collider2D>();
  if (!cellManager || !own || !own->IsEnabled()) return;
  std::erase_if(m_boysPlaces, [](const Ref<Collider2D>& place) {
    return !place || !place->IsEnabled() || !place->Owner().IsActive();
  });
  cellManager->girlLeftBoysArea = m_boysPlaces.empty();
}

void Level340GirlCollider::OnTriggerEnter2D(Collider2D& other) {
  if (IdentityOf(other.Owner()) != 0) return;
  m_boysPlaces.push_back(&other);
  Update();
}

void Level340GirlCollider::OnTriggerExit2D(Collider2D& other) {
  if (IdentityOf(other.Owner()) != 0) return;
  std::erase(m_boysPlaces, Ref<Collider2D>(&other));
  Update();
}
REGISTER(Level340GirlCollider)

}  // namespace mindloft
