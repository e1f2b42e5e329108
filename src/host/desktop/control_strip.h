#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "engine/core/object.h"
#include "engine/engine.h"
#include "host/common/virtual_device.h"
#include "host/desktop/mouse_fingers.h"

namespace mindloft {

class Node;

struct ShakeControl {
  ShakeAxis axis = ShakeAxis::X;
  bool operator==(const ShakeControl&) const = default;
};

/// Something that a phone can do and a mouse cannot.
using Control = std::variant<DeviceOrientation, ShakeControl, Key, MouseTool>;

/// The control that an SDL key code stands for.
std::optional<Control> ControlOfKey(int keyCode);

/// The strip beside the game's screen, and the marks of extra fingers on it. Its nodes stay inactive, so the
/// game neither draws nor finds them. Positions are screen pixels, which go on to the right of the screen.
class ControlStrip {
 public:
  static constexpr float Width = 270;

  struct Status {
    DeviceOrientation pose;
    MouseTool tool;
    bool holding;
    std::vector<Vec2> fingers;
    Vec2 pointer;
  };

  /// Needs a running engine.
  ControlStrip();

  std::optional<Control> ControlAt(Vec2 position) const;
  /// Shows that a control has been used.
  void Flash(const Control& control);
  void Update(const Status& status, float seconds);
  /// `viewport` holds the screen and the strip.
  void Draw(Engine& engine, Viewport viewport) const { engine.DrawDetached(*m_frame, viewport); }

 private:
  void ShowPose(DeviceOrientation pose, float seconds);

  Ref<Node> m_frame;
  std::optional<Control> m_flashing;
  float m_flashLeft = 0;
};

}  // namespace mindloft
