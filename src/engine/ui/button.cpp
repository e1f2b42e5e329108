/*
 * Follows one finger from press to lift and shows the press through a flourish held in
 * `m_pressed`; dropping that pointer in `Release` gives it up.
 */
#include "engine/ui/button.h"

#include "engine/animation/flourish.h"
#include "engine/animation/steps.h"

namespace mindloft {

REGISTER(Button)
REGISTER(Toggle)

void Button::SetInteractable(bool interactable) {
  m_interactable = interactable;
  // Forgetting the finger means that its later lift no longer matches and does not click.
  if (!interactable) Release();
}

void Button::OnPointerDown(const Finger& finger) {
  if (!m_interactable || m_finger != 0) return;
  m_finger = finger.id;
  m_pressed = AddFlourish(face ? *face : Owner());
  if (face) {
    m_pressed->offset.y = -depth;
  } else {
    m_pressed->scale = Vec2(pressedScale);
  }
}

void Button::OnPointerUp(const Finger& finger, bool completed) {
  if (finger.id != m_finger) return;
  // Frees the button before the click handlers run.
  Release();
  if (completed) Click();
}

void Button::Release() {
  m_finger = 0;
  m_pressed.reset();
}

void Button::Click() {
  if (clickSound) SoundStepReached()(clickSound, 1);
  onClick();
}

void Toggle::Click() {
  // Flips first, so that `onClick` listeners already see the new state.
  SetOn(!m_on);
  Button::Click();
}

void Toggle::SetOn(bool on) {
  if (std::exchange(m_on, on) == on) return;
  ShowState();
  onChanged(on);
}

void Toggle::ShowState() {
  if (whenOn) whenOn->SetActive(m_on);
  if (whenOff) whenOff->SetActive(!m_on);
}

}  // namespace mindloft
