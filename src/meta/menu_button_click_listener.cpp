/*
 * Turns the first finger's press and release into a click. A press over a listener's collider sets
 * the flag and the start position; the release then plays the transitions if it ended within the
 * slop of that start.
 */
#include "meta/menu_button_click_listener.h"

#include <algorithm>

#include "engine/animation/transition_set.h"
#include "engine/input/input.h"
#include "engine/physics/physics_2d.h"

namespace mindloft {
namespace {

/// In pixels.
constexpr float ClickSlop = 15;

}  // namespace

REGISTER(MenuButtonClickListener)

void MenuButtonClickListener::Click() { Play(clickTranstions); }

bool MenuButtonClickListener::OnFingerTap() {
  const auto colliders = Physics2D::OverlapCircle(Input::PointerPosition(), 0, Physics2D::Space::Canvas);
  isOverUI = std::ranges::any_of(colliders, [](const Ref<Collider2D>& collider) {
    return static_cast<bool>(collider->Get<MenuButtonClickListener>());
  });
  return isOverUI;
}

void MenuButtonClickListener::OnUpdate() {
  if (Input::Fingers().empty()) return;
  const Finger& finger = Input::Fingers().front();
  if (finger.phase == FingerPhase::Began && OnFingerTap()) touchPos = finger.position;
  if (finger.IsDown()) return;
  const bool clicked =
      isOverUI && finger.phase == FingerPhase::Ended && glm::distance(touchPos, finger.position) < ClickSlop;
  // Clears the flag only after `clicked` has read it, and also when the touch did not end in a
  // click, so that no press outlives its finger.
  Reset();
  if (clicked) Click();
}

}  // namespace mindloft
