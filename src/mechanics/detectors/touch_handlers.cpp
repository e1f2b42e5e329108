// Small components that templates combine with gestures and transitions. None of them talks to the level.

#include "engine/input/drag.h"
#include "mechanics/moves.h"

namespace mindloft {

/// Plays every transition set on and below its node, at the first pinch only.
class OnPinch : public Component {
  COMPONENT(OnPinch, Component)
  HANDLERS(OnPinchAction)

  bool isPinched = false;

  void OnPinchAction(float) {
    if (isPinched) return;
    isPinched = bool(Owner().GetInChildren<TransitionSet>());
    PlayInChildren(Owner());
    Log::Info("burdaaaa");
  }
};

/// Plays the first transition set on or below its node, at every selection.
class OnFingerSelected : public Component {
  COMPONENT(OnFingerSelected, Component)
  HANDLERS(OnFingerSelectedAction)

  void OnFingerSelectedAction(const Finger&) { PlayFirstInChildren(Owner()); }
};

/// A drag along a circle about its anchor.
class CircularDrag : public Drag {
  COMPONENT(CircularDrag, Drag)
  FIELDS(radius)

  float radius = 0;

  Vec2 Constrain(Vec2 runningPosition) const override { return Normalized(runningPosition) * radius; }
};

/// A drag along the line between two anchored positions.
class DiagonalDrag : public Drag {
  COMPONENT(DiagonalDrag, Drag)
  FIELDS(minLocation, maxLocation)

  Vec2 minLocation{0}, maxLocation{0};

  static Vec2 ClosestPointOnLine(Vec2 lineBegin, Vec2 lineEnd, Vec2 point) {
    const Vec2 along = Normalized(lineEnd - lineBegin);
    return lineBegin +
           along * std::clamp(glm::dot(along, point - lineBegin), 0.f, glm::distance(lineBegin, lineEnd));
  }

  Vec2 Constrain(Vec2 runningPosition) const override {
    return ClosestPointOnLine(minLocation, maxLocation, runningPosition);
  }
};

/// Turns its node by `EulerAngles` every `duration` seconds.
class Rotator : public Component {
  COMPONENT(Rotator, Component)
  FIELDS(EulerAngles, loops, duration, loopType, rotateMode)

  Vec3 EulerAngles{0};
  int loops = Animation::Forever;
  int duration = 1;
  LoopType loopType = LoopType::Incremental;
  RotateMode rotateMode = RotateMode::FastBeyond360;

  void OnStart() override {
    Animate(*this)
        .Rotate(Owner(), EulerAngles, duration, Ease::Linear, rotateMode, true)
        .Loop(loops, loopType);
  }
};

/// Markers for templates; they do nothing.
class TapListener : public Component {
  COMPONENT(TapListener, Component)
};
class TouchListener : public Component {
  COMPONENT(TouchListener, Component)
};

REGISTER(OnPinch)
REGISTER(OnFingerSelected)
REGISTER(CircularDrag)
REGISTER(DiagonalDrag)
REGISTER(Rotator)
REGISTER(TapListener)
REGISTER(TouchListener)

}  // namespace mindloft
