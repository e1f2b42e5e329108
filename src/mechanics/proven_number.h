#pragma once

// A typed number that counts only together with its proof.

#include "mechanics/moves.h"

namespace mindloft {

/// A wrong number fails, proven or not. The right one succeeds once `proven`, and before that only plays the
/// request for the proof. Anything but a single whole number is ignored.
inline void JudgeProvenNumber(BaseCellManager& level, const std::vector<std::string>& values, int answer,
                              bool proven, Ref<TransitionSet> showYourProof) {
  const std::optional<int> number = TypedNumber(values);
  if (!number) return;
  if (*number != answer) return level.ReportFailure();
  proven ? level.ReportSuccess() : Play(showYourProof);
}

}  // namespace mindloft
