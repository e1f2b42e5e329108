// Levels whose pieces are pictures of the HUD: copies stand in for them in the level, while the real ones keep
// their places with their pictures hidden, until the level is left.

#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/content/field_check.h"
#include "engine/content/template.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "mechanics/detectors/collision_listeners.h"
#include "mechanics/drops.h"
#include "mechanics/field_rules.h"
#include "mechanics/hud_images.h"
#include "mechanics/hud_props.h"
#include "mechanics/pinch_mark.h"
#include "meta/menu_button_click_listener.h"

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

/// A copy of the HUD's shop button comes into the level: a tap on it plays a hint, a drop locks it, and once
/// the scene has called `ScaleUp` it grows with the pinch until it is big enough.
class Level810CellManager : public BaseCellManager {
  COMPONENT(Level810CellManager, BaseCellManager)
  FIELDS(useButtonToSolveTransitions, firstTransitions, finalTransitions, shopButtonCopy, shield)
  HANDLERS(ScaleUp)

  static constexpr char ShopTag[] = "ShopButton";
  static constexpr PinchMark Mark{.scale = 1.5f};

  Ref<TransitionSet> useButtonToSolveTransitions, firstTransitions;
  /// Ends the level.
  Ref<TransitionSet> finalTransitions;
  /// Hidden until it stands in for the button.
  Ref<Node> shopButtonCopy, shield, shopButtonOriginal;
  bool scaleUp = false;

  void CheckFields(const FieldCheck& check) const override {
    check.Require(FieldRules::PinchCanReach(*shield, Mark.scale, true), "shield", "its pinch cannot spread it past the mark");
  }

  void OnStart() override {
    BaseCellManager::OnStart();
    Run(C_BorrowShopButton());
  }

  Routine C_BorrowShopButton() {
    shopButtonOriginal = Hud::FindWithTag(*this, ShopTag);
    if (!shopButtonOriginal) {
      if (!isPhotoCopy) Log::Info("No shop button in the HUD: the level keeps its scene as it is");
      co_return;
    }
    shopButtonCopy->SetActive(true);
    if (const Ref<Image> image = shopButtonCopy->Get<Image>(); image && shopButtonOriginal->Get<Image>())
      image->SetSprite(shopButtonOriginal->Get<Image>()->sprite);
    shopButtonCopy->SetLocalScale(shopButtonOriginal->LocalScale());
    shopButtonCopy->SetSize(shopButtonOriginal->Size());
    Hud::Dock(*shopButtonCopy, *shopButtonOriginal);
    co_await EndOfFrame();
    Hud::BorrowImage(*this, *shopButtonOriginal);
    shopButtonCopy->Add<MenuButtonClickListener>()->SetClickTransitions(useButtonToSolveTransitions);
  }

  void ScaleUp() { scaleUp = true; }

  void OnUpdate() override {
    if (!scaleUp) return;
    shopButtonCopy->SetLocalScale(shield->LocalScale());
    if (!Mark.IsPassedBy(*shield)) return;
    scaleUp = false;
    FreezePinch(*shield);
    Play(finalTransitions);
  }

  void NextStepWithInteraction(const Contact& objects) override {
    if (!IsDrop(*this, objects)) return;
    Hud::Undock(*objects[0]);
    LockPiece(*objects[0]);
    Play(firstTransitions);
  }
};
REGISTER(Level810CellManager)

/// A prop of the level waits beside the HUD's rewarded-advertisement button, which stays as it is.
class level826CellManager : public BaseCellManager {
  COMPONENT(level826CellManager, BaseCellManager)
  FIELDS(tmpObject)

  static constexpr char AdsTag[] = "WatchAds";
  /// Where the prop stands from the button: on top of it, clear of the buttons beside it.
  static constexpr Vec2 BesideButton{10, 150};

  Ref<Node> tmpObject, originalObject;

  void OnStart() override {
    BaseCellManager::OnStart();
    originalObject = Hud::FindWithTag(*this, AdsTag);
    if (!originalObject) {
      if (!isPhotoCopy) Log::Info("No rewarded button in the HUD: the level keeps its scene as it is");
      return;
    }
    Hud::Dock(*tmpObject, *originalObject);
    tmpObject->SetAnchoredPosition(BesideButton);
  }

  void NextStepWithInteraction(const Contact& objects) override {
    if (!HasStepsLeft(*this)) return;
    if (objects.size() == 2) {
      // From here on it goes with the scene rather than with the button.
      Hud::Undock(*objects[0]);
      LockPiece(*objects[1]);
      PlayFirstInChildren(objects[1]);
    }
    ++stepSize;
  }
};
REGISTER(level826CellManager)

}  // namespace mindloft
