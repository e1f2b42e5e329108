#pragma once

#include "engine/scene/component.h"

namespace mindloft {

/// The base of everything that can be tapped on the map. Its node needs a 2D collider; where several lie
/// under the finger, the one nearest to the camera gets the tap.
class MapButtonClickManager : public Component {
  COMPONENT(MapButtonClickManager, Component)

 public:
  virtual void OnClick() {}
};

}  // namespace mindloft
