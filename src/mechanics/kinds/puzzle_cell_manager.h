#pragma once

// A jigsaw: a piece is tried in the slot that it touches, and stays if both show the same picture.

#include "engine/audio/audio_clip.h"
#include "mechanics/moves.h"

namespace mindloft {

/// Pieces and slots share a parent. A piece goes into the slot, turns, swells and takes the slot's size; one
/// that does not fit then turns back, and its own first transitions take it home. On its way in or home it
/// tries nothing, so it fails only once. The pay-off plays once, after the last fit.
class PuzzleCellManager : public BaseCellManager {
  COMPONENT(PuzzleCellManager, BaseCellManager)
  FIELDS(finalTranstionStartTime, finalTranstionEndTime, effectedObject, rotationSfx, firstSfxSource)

 public:
  /// Seconds from the last fit to the pay-off, and from there to the success.
  float finalTranstionStartTime = 1, finalTranstionEndTime = 1;
  Ref<Node> effectedObject;
  /// Heard while a piece turns.
  AudioClip rotationSfx;
  /// Heard as the level starts; optional.
  Ref<AudioSource> firstSfxSource;

  void OnStart() override;
  void NextStepWithInteraction(const Contact& gos) override;

 private:
  /// Of each of the four moves of a try.
  static constexpr float MoveSeconds = 0.5f;
  static constexpr float Swell = 1.2f;

  void Fit(Node& piece, Node& slot);
  void Reject(Node& piece, const Node& slot);
  Animation TryIn(Node& piece, const Node& slot);
  /// The piece's own transitions take it back.
  Routine C_FailureTransitionsWithDelay(Ref<Node> go, float delay);

  bool m_finaleStarted = false;
};

}  // namespace mindloft
