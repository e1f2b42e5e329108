#pragma once

#include "app/user_profile.h"

namespace mindloft {

/// The levels of Dovez's journey.
struct DodediDizezuz {
  std::vector<Level> DideraLevels;
  JSON_MEMBERS(DideraLevels)
};

/// The levels of Ruvoziv's journey.
struct RuvozivsJourney {
  std::vector<Level> RuvozivsLevels;
  JSON_MEMBERS(RuvozivsLevels)
};

}  // namespace mindloft
