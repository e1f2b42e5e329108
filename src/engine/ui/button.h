#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/input/pointer.h"

namespace mindloft {

struct Flourish;

/// Clicks when a finger that pressed it lifts on it. While it is not interactable it still swallows touches.
class Button : public PointerHandler {
  COMPONENT(Button, PointerHandler)
  FIELDS(m_interactable, face, depth, pressedScale, clickSound, onClick)
  HANDLERS(SetInteractable)

 public:
  /// A child that sinks by `depth` while pressed. Without one the whole node shrinks to `pressedScale`.
  Ref<Node> face;
  float depth = 8, pressedScale = 0.94f;
  AudioClip clickSound;
  Event<> onClick;

  bool Interactable() const { return m_interactable; }
  void SetInteractable(bool interactable);

  void OnPointerDown(const Finger& finger) override;
  void OnPointerUp(const Finger& finger, bool completed) override;
  void OnDisable() override { Release(); }

 protected:
  virtual void Click();

 private:
  void Release();

  bool m_interactable = true;
  int m_finger = 0;
  std::shared_ptr<Flourish> m_pressed;
};

/// A button that flips between on and off.
class Toggle : public Button {
  COMPONENT(Toggle, Button)
  FIELDS(m_on, whenOn, whenOff, onChanged)
  HANDLERS(SetOn)

 public:
  /// Optional nodes, each active in one state only.
  Ref<Node> whenOn, whenOff;
  Event<bool> onChanged;

  bool IsOn() const { return m_on; }
  void SetOn(bool on);

  void OnCreate() override { ShowState(); }

 protected:
  void Click() override;

 private:
  void ShowState();

  bool m_on = false;
};

}  // namespace mindloft
