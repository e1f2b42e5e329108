// Levels whose pieces are pictures of the HUD: copies stand in for them in the level, while the real ones keep
// their places with their pictures hidden, until the level is left.

#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/content/field_check.h"
#include "engine/content/template.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "mechanics/detectors/collision_listeners.h"
#include "mechanics/drops.h"
#include "mechanics/hud_images.h"
#include "mechanics/hud_props.h"

namespace mindloft {

/// Each brain icon of the HUD comes down into the level as a piece to drop. The finale plays one step before
/// the count is full, so a template counts one step more than it has icons.
class Level809CellManager : public BaseCellManager {
  COMPONENT(Level809CellManager, BaseCellManager)
  FIELDS(brainPrefab, brainPrefabParent, finalTransitions)

  static constexpr char BrainTag[] = "BrainImage";

  /// Shown and given the icon's picture, place and size.
  Template brainPrefab;
  Ref<Node> brainPrefabParent;
  /// Ends the level.
  Ref<TransitionSet> finalTransitions;
  std::vector<Ref<Node>> originalImages, copyImages;

  void CheckFields(const FieldCheck& check) const override {
    check.Require(questionStepSize >= 2, "questionStepSize", "the finale comes one step before the count, so it needs two at least");
  }

  void OnStart() override {
    BaseCellManager::OnStart();
    originalImages = Hud::FindAllWithTag(*this, BrainTag);
    if (originalImages.empty() && !isPhotoCopy) Log::Info("No brain icon in the HUD: the level keeps its scene as it is");
    for (const Ref<Node>& icon : originalImages) copyImages.push_back(StandIn(*icon));
    // A HUD that shows fewer icons than the template counts on would leave the finale out of reach.
    if (!copyImages.empty()) questionStepSize = std::min(questionStepSize, std::max(2, int(copyImages.size()) + 1));
  }

  void NextStepWithInteraction(const Contact& objects) override {
    if (!IsDrop(*this, objects)) return;
    const Ref<Node> piece = objects[0], touched = objects[1];
    LockPiece(*piece);
    Hud::Undock(*piece);
    Animate(*this).MoveOnto(piece, touched, 0.5f).Then().Call([this, piece, touched] {
      Play(TransitionsOf(touched));
      Play(TransitionsOf(piece));
      if (++stepSize == questionStepSize - 1) Play(finalTransitions);
    });
  }

  /// A copy of the icon where it stands, whose own picture the level hides meanwhile.
  Ref<Node> StandIn(Node& icon) {
    const Ref<Node> copy = Instantiate(brainPrefab, brainPrefabParent);
    copy->SetActive(true);
    if (const Ref<CollisionEnterListener> listener = copy->Get<CollisionEnterListener>()) listener->cellManager = *this;
    if (const Ref<Image> image = copy->Get<Image>(); image && icon.Get<Image>()) image->SetSprite(icon.Get<Image>()->sprite);
    copy->SetSize(icon.Size() * Vec2(icon.LocalScale()));
    Hud::Dock(*copy, icon);
    Hud::BorrowImage(*this, icon);
    return copy;
  }
};
REGISTER(Level809CellManager)

}  // namespace mindloft
