#pragma once

#include "engine/scene/component.h"

namespace mindloft {

/// Episode n of the journey is question `JourneyBase` + n.
inline constexpr int JourneyBase = 500, JourneyEpisodes = 24;

/// What level play knows of the panel that introduces an episode.
class JourneyIntro : public Component {
 public:
  virtual void SetIntroText(int questionNo) = 0;
};

}  // namespace mindloft
