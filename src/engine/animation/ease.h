#pragma once

#include "engine/content/reflect.h"

namespace mindloft {

/// How a change is spread over its time. `In` starts slowly and `Out` ends slowly; `Smooth` does both.
// clang-format off
enum class Ease {
  Linear, Smooth,
  InQuad, OutQuad, InOutQuad,
  InSine, OutSine, InOutSine,
  InCubic, OutCubic, InOutCubic,
  InExpo, OutExpo, InOutExpo,
  InBack, OutBack, InOutBack,
  OutBounce, OutElastic
};
// clang-format on
ENUM_NAMES(Ease, Linear, Smooth, InQuad, OutQuad, InOutQuad, InSine, OutSine, InOutSine, InCubic, OutCubic,
           InOutCubic, InExpo, OutExpo, InOutExpo, InBack, OutBack, InOutBack, OutBounce, OutElastic)

/// The progress at time `t`. It is exactly 0 up to time 0 and exactly 1 from time 1 on.
float Eased(Ease ease, float t);
/// From 0 up to 1 and back, like something thrown.
inline float Arch(float t) { return 4 * t * (1 - t); }

}  // namespace mindloft
