/*
 * Turns finger presses into events: one class counts the presses it holds, the other remembers the
 * id of its latest finger, 0 meaning none.
 */
#include "engine/input/pointer.h"

namespace mindloft {

REGISTER(PointerHandler)
REGISTER(Tappable)
REGISTER(Selectable)
REGISTER(PointerHover)

void Tappable::OnPointerDown(const Finger& finger) {
  ++m_presses;
  onDown(finger);
}

void Tappable::OnPointerUp(const Finger& finger, bool completed) {
  // OnDisable has zeroed the count, so a finger lifted afterwards raises nothing.
  if (!IsPressed()) return;
  --m_presses;
  onUp(finger);
  if (completed && finger.travel <= Input::TapSlop) onTap(finger);
}

void Selectable::OnPointerDown(const Finger& finger) {
  m_finger = finger.id;
  onSelect(finger);
}

void Selectable::OnPointerUp(const Finger& finger, bool) {
  if (deselectOnUp && finger.id == m_finger) Deselect();
}

void Selectable::Deselect() {
  // The id is cleared before the event, so a handler that calls this again raises no second one.
  if (std::exchange(m_finger, 0) != 0) onDeselect();
}

}  // namespace mindloft
