#pragma once

#include <string>

namespace mindloft {

/// Refuses, with a `ContentError` at its place, a name that a level looks up only while it is played and that
/// does not mean one node of the template `key`: a place in its solution or mistake that could be several
/// nodes, and a node that a world it hosts cues, which it must have exactly once.
void CheckNamesLookedUp(const std::string& key);

}  // namespace mindloft
