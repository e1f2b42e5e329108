#pragma once

#include "engine/scene/component.h"

namespace mindloft {

struct Flourish;

/// Fades its node in and out, in real time, and pops its panel. Closed, it draws and blocks nothing, yet its
/// nodes stay active; while it closes, its buttons are already dead. It owns its node's opacity.
class Window : public Component {
  COMPONENT(Window, Component)
  FIELDS(m_on, panel, duration, fades, onOpen, onClose, onClosed)
  HANDLERS(Open, Close, Toggle, SetOn)

 public:
  /// Optional.
  Ref<Node> panel;
  /// Seconds to open or close.
  float duration = 0.25f;
  /// When false it is fully shown until it has closed, for steps in `onOpen` and `onClose` to move it.
  bool fades = true;
  /// As it starts to open, as it starts to close, and once it is out of sight.
  Event<> onOpen, onClose, onClosed;

  bool IsOn() const { return m_on; }
  /// Does nothing when it is in that state already.
  void SetOn(bool on);
  void Open() { SetOn(true); }
  void Close() { SetOn(false); }
  void Toggle() { SetOn(!m_on); }

  void OnCreate() override { Prepare(); }
  void OnUpdate() override;
  void OnDisable() override;

 private:
  void Prepare();
  void Show(float openness);

  bool m_on = false, m_ready = false, m_closing = false;
  float m_openness = 0;
  std::shared_ptr<Flourish> m_pop;
};

}  // namespace mindloft
