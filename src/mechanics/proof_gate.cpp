/*
 * Puts a proof in front of an answer. The gate runs first, and an unproven level never reaches the
 * judging, so an early answer costs no failure. The small geometry helpers serve levels whose
 * proof is a tool carried to a spot.
 */
#include "mechanics/proof_gate.h"

#include <algorithm>

namespace mindloft {

bool PassProofGate(bool proven, Ref<TransitionSet> showYourProof) {
  if (!proven) Play(showYourProof);
  return proven;
}

Ref<TransitionSet> ProofRequest(Ref<Node> showYourProof, HintAt at) {
  return at == HintAt::On ? TransitionsOf(showYourProof) : TransitionsUnder(showYourProof);
}

bool JudgeOption(BaseCellManager& level, int index, AnswerOptions options) {
  if (index == options.right) {
    level.ReportSuccess();
    return true;
  }
  // The right option was matched above, so `count` limits only wrong ones: with a count of 4, -1
  // and 4 are dropped, while a wrong 3 fails.
  if (options.count && (index < 0 || index >= *options.count)) return false;
  if (options.wrong == WrongAnswer::ClearsCount) {
    level.Failure();
  } else {
    level.ReportFailure();
  }
  return false;
}

bool AnswerWithProof(BaseCellManager& level, bool proven, Ref<Node> showYourProof, int index,
                     AnswerOptions options) {
  return PassProofGate(proven, ProofRequest(showYourProof, options.hint)) && JudgeOption(level, index, options);
}

// An empty list counts as all found.
bool AllFound(const std::vector<bool>& clues) { return std::ranges::find(clues, false) == clues.end(); }

float RadiusOf(const Node& spot) { return spot.Size().y / 2; }

std::vector<float> RadiiOf(const std::vector<Ref<Node>>& spots) {
  std::vector<float> radii;
  for (const Ref<Node>& spot : spots) radii.push_back(RadiusOf(*spot));
  return radii;
}

bool IsWithin(const Node& tool, const Node& spot, float radius) {
  return glm::distance(Vec2(tool.LocalPosition()), Vec2(spot.LocalPosition())) <= radius;
}

}  // namespace mindloft
