// Levels whose missing piece is a button of the HUD.

#include "app/app_constants.h"
#include "engine/audio/audio_source.h"
#include "engine/content/template.h"
#include "engine/input/drag.h"
#include "engine/physics/physics_2d.h"
#include "engine/ui/button.h"
#include "mechanics/hud_props.h"
#include "mechanics/moves.h"
#include "meta/menu_button_click_listener.h"

namespace mindloft {

/// The skip button is a piece: a copy stands in for it, and is dragged into the scene.
class Level67CellManager : public BaseCellManager {
  COMPONENT(Level67CellManager, BaseCellManager)
  FIELDS(useButtonToSolveTransitions)

  Ref<Node> skipButton, originalSkipButton;
  Ref<TransitionSet> useButtonToSolveTransitions;

  void OnStart() override {
    Super::OnStart();
    originalSkipButton = Hud::Find(*this, "SkipButton");
    if (originalSkipButton) Run(C_BorrowSkipButton());
  }

  Routine C_BorrowSkipButton() {
    skipButton = Clone(*originalSkipButton, Owner());
    skipButton->SetTag(AppConstants::TagTarget);
    skipButton->Remove<Button>();
    Hud::Dock(*skipButton, *originalSkipButton);
    Hud::Borrow(*this, *originalSkipButton);
    co_await EndOfFrame();

    const Ref<BoxCollider2D> collider = skipButton->Add<BoxCollider2D>();
    collider->isTrigger = true;
    collider->SetSize({100, 100});
    skipButton->Add<Drag>()->returns = true;
    skipButton->Add<Rigidbody2D>()->SetBodyType(BodyType::Kinematic);
    const Ref<MenuButtonClickListener> listener = skipButton->Add<MenuButtonClickListener>();
    listener->SetClickTransitions(useButtonToSolveTransitions);
    // The listener hears only the collider, and the button is much wider than that.
    skipButton->Add<Tappable>()->onTap.Add(this, [collider, listener](const Finger& finger) {
      if (collider->IsEnabled() && !collider->Contains(finger.position)) listener->Click();
    });
  }

  void NextStepWithInteraction(const Contact& gos) override {
    if (gos.size() != 2 || !skipButton) return;
    skipButton->Get<Drag>()->SetInteractable(false);
    skipButton->Get<BoxCollider2D>()->SetEnabled(false);
    Hud::Undock(*skipButton);
    Animate(*this).MoveOnto(skipButton, gos[0], 0.7f).Then(1).Call([this] { NextStep(); });
  }
};
REGISTER(Level67CellManager)

/// The missing wheel lies over the settings button, as if it were its picture.
class Level70CellManager : public BaseCellManager {
  COMPONENT(Level70CellManager, BaseCellManager)
  FIELDS(wheel, wheelSfx, useButtonToSolveTransitions)

  /// How long a tapped wheel has to give its hint before the settings open.
  static constexpr float HintSeconds = 0.7f;

  Ref<Node> wheel, settingsButton;
  Ref<AudioSource> wheelSfx;
  Ref<TransitionSet> useButtonToSolveTransitions;
  RoutineHandle m_passedTap;

  void OnStart() override {
    Super::OnStart();
    settingsButton = Hud::FindWithTag(*this, AppConstants::SettingsButton);
    if (!settingsButton) return;
    Hud::Dock(*wheel, *settingsButton);
    wheel->Add<MenuButtonClickListener>()->SetClickTransitions(useButtonToSolveTransitions);
    wheel->Add<Tappable>()->onTap.Add(this, &Level70CellManager::PassTapOn);
  }

  /// The settings are the only way back to the map, so the wheel must not keep a tap to itself.
  void PassTapOn(const Finger&) {
    if (!HasStepsLeft(*this) || m_passedTap.IsRunning()) return;
    m_passedTap = After(HintSeconds, [this] { settingsButton->Get<Button>()->onClick(); });
  }

  void NextStepWithInteraction(const Contact& gos) override {
    if (HasStepsLeft(*this) && gos.size() == 2) {
      Hud::Undock(*gos[0]);
      LockDrop(*gos[0], wheelSfx);
    }
    if (CountStep(*this)) SucceedAfter(*this, 3);
  }
};
REGISTER(Level70CellManager)

}  // namespace mindloft
