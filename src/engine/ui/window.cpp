/*
 * Moves m_openness between 0 and 1 a step per update, and Show turns it into the node's opacity
 * and the panel's scale. SetOn sets the direction and raises onOpen or onClose; OnUpdate goes on
 * from wherever the window is, even midway, and raises onClosed at 0.
 */
#include "engine/ui/window.h"

#include <algorithm>

#include "engine/animation/ease.h"
#include "engine/animation/flourish.h"

namespace mindloft {

REGISTER(Window)

void Window::Prepare() {
  if (!std::exchange(m_ready, true)) Show(m_on ? 1 : 0);
}

void Window::SetOn(bool on) {
  Prepare();
  if (std::exchange(m_on, on) == on) return;
  m_closing = !on;
  if (on) {
    // Just enough to block touches from this frame on.
    Show(std::max(m_openness, 0.001f));
    onOpen();
  } else {
    // No update comes to fade it, so it vanishes at once; m_closing stays set, and onClosed waits
    // for the next update.
    if (!IsRunning()) Show(0);
    onClose();
  }
}

void Window::OnUpdate() {
  if (m_on ? m_openness == 1 : !m_closing) return;
  const float step = duration > 0 ? Time::UnscaledDelta() / duration : 1;
  Show(std::clamp(m_openness + (m_on ? step : -step), 0.f, 1.f));
  if (m_closing && m_openness == 0) {
    m_closing = false;
    onClosed();
  }
}

void Window::OnDisable() {
  if (m_closing) Show(0);
}

void Window::Show(float openness) {
  m_openness = openness;
  Owner().SetOpacity(fades ? std::min(1.f, openness * 1.5f) : std::ceil(openness));
  m_pop = panel && openness > 0 && openness < 1 ? AddFlourish(*panel) : nullptr;
  if (m_pop) m_pop->scale = Vec2(Lerp(0.7f, 1.f, Eased(Ease::OutBack, openness)));
}

}  // namespace mindloft
