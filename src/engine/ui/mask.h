#pragma once

#include "engine/scene/component.h"

namespace mindloft {

/// Within a canvas, shows the nodes below it only inside the shape of its own node's graphic, or inside the
/// node's rectangle if it has none. Upright boxes, rounded or not, are the cheapest shapes and the smoothest.
class Mask : public Component {
  COMPONENT(Mask, Component)
  FIELDS(showGraphic)

 public:
  /// Whether the graphic that gives the shape is drawn too.
  bool showGraphic = true;
};

}  // namespace mindloft
