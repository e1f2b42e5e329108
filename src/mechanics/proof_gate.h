#pragma once

// The moves of levels that accept an answer only once the player has found its proof.

#include <optional>

#include "mechanics/moves.h"

namespace mindloft {

/// Where the request for a proof starts: the hint node's own set, or the first set on it or below it.
enum class HintAt { On, Under };
/// What a wrong option reports: the game's failure, which keeps the level's count, or the level's own,
/// which clears the count first.
enum class WrongAnswer { KeepsCount, ClearsCount };

/// How a level's option buttons are numbered, and how it answers them.
struct AnswerOptions {
  int right = 0;
  /// With a count, an index outside it is ignored. Without one, every other index is wrong.
  std::optional<int> count = std::nullopt;
  HintAt hint = HintAt::On;
  WrongAnswer wrong = WrongAnswer::KeepsCount;
};

/// Gives `proven` back, and plays the request for a proof when there is none.
bool PassProofGate(bool proven, Ref<TransitionSet> showYourProof);

/// The set that asks for the proof, at its place.
Ref<TransitionSet> ProofRequest(Ref<Node> showYourProof, HintAt at);

/// Reports success for the right option, and says so; reports a failure for a wrong one.
bool JudgeOption(BaseCellManager& level, int index, AnswerOptions options);

/// Judges the option if the level is proven, and otherwise only plays the node that asks for the proof.
/// True when this solved the level.
bool AnswerWithProof(BaseCellManager& level, bool proven, Ref<Node> showYourProof, int index,
                     AnswerOptions options);

/// Whether there is no clue left to find.
bool AllFound(const std::vector<bool>& clues);

/// The reach of a spot that a tool is carried to: half its height.
float RadiusOf(const Node& spot);
std::vector<float> RadiiOf(const std::vector<Ref<Node>>& spots);
/// Whether a tool is at most `radius` from a spot with the same parent.
bool IsWithin(const Node& tool, const Node& spot, float radius);

}  // namespace mindloft
