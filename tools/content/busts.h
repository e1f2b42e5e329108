#pragma once

#include <string>

namespace mindloft {

/// Refuses, with a `ContentError` at its place, a face of a trade that is drawn as a bust with shoulders of its
/// own and stands on a figure's body, which would give the figure two torsos.
void CheckNoBustOnABody(const std::string& key);

}  // namespace mindloft
