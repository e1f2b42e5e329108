#pragma once

#include "engine/content/field_check.h"
#include "engine/scene/component.h"

namespace mindloft {

/// Raises `onWrong` when a twist or a pinch of its node ends, with every finger lifted, and leaves the node
/// turned more than `tolerance` degrees away from `angle`: an answer to a wrong turn, or to a spread made before
/// the turn, in a level that wants a pose. It counts no step, and falls silent once the node's gestures are off.
class TurnReply : public Component {
  COMPONENT(TurnReply, Component)
  FIELDS(angle, tolerance, onWrong)

 public:
  /// In degrees, counter-clockwise, within one turn.
  float angle = 0;
  float tolerance = 10;
  Event<> onWrong;

  void CheckFields(const FieldCheck& check) const override {
    check.Require(tolerance > 0 && tolerance < 180, "tolerance", "must lie between 0 and 180 degrees");
  }
  void OnStart() override;
  void OnUpdate() override;

 private:
  void Gestured(float) { m_gesturing = true; }

  bool m_gesturing = false;
};

}  // namespace mindloft
