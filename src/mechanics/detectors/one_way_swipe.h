#pragma once

#include "engine/content/field_check.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "mechanics/detectors/swipe_listener.h"

namespace mindloft {

/// Raises `onSwipe` for each swipe that begins on its node and goes `direction`: "N", "E", "S" or "W", as
/// `SwipeListener` names them. While it runs, a swipe may take up to a second.
class OneWaySwipe : public Component {
  COMPONENT(OneWaySwipe, Component)
  FIELDS(direction, onSwipe)

 public:
  std::string direction = "E";
  Event<> onSwipe;

  void CheckFields(const FieldCheck& check) const override {
    check.Require(direction.size() == 1 && std::string_view("NESW").find(direction[0]) != std::string_view::npos,
                  "direction", "must be N, E, S or W");
  }
  void OnStart() override { m_patience.Begin(); }
  void OnEnable() override;
  void OnDisable() override { Input::FingerSwiped().Remove(this); }

 private:
  PatientSwipes m_patience;
};

}  // namespace mindloft
