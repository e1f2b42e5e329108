/*
 * Judges each contact of a piece with a slot by comparing the sprite names of their images. Both
 * outcomes run the same tween, TryIn: a fit is locked first and counted in stepSize, a misfit gets
 * a turn back added and a routine that later sends it home and reports the failure. Once stepSize
 * reaches questionStepSize, the finale is started.
 */
#include "mechanics/kinds/puzzle_cell_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/input/drag.h"
#include "engine/ui/image.h"

namespace mindloft {
namespace {

/// Held back while it is tried, and on its way home unless the player has caught it.
bool IsInFlight(Node& piece) {
  const Ref<Drag> drag = piece.Get<Drag>();
  // Reject switches the drag off for the length of the try, so a disabled drag marks a piece still
  // in its slot.
  if (drag && !drag->IsEnabled()) return true;
  const Ref<TransitionSet> wayHome = piece.GetInChildren<TransitionSet>();
  return wayHome && wayHome->IsPlaying() && !(drag && drag->IsDragging());
}

}  // namespace

void PuzzleCellManager::OnStart() {
  BaseCellManager::OnStart();
  Play(firstSfxSource);
}

void PuzzleCellManager::NextStepWithInteraction(const Contact& gos) {
  if (HasStepsLeft(*this) && gos.size() == 2 && !IsInFlight(*gos[0])) {
    LogContact(gos);
    Node &piece = *gos[0], &slot = *gos[1];
    piece.Get<Image>()->sprite.Name() == slot.Get<Image>()->sprite.Name() ? Fit(piece, slot) : Reject(piece, slot);
  }
  // While steps are left the flag is not touched. The first call after the last fit reads false
  // and goes on; later ones read true and return.
  if (HasStepsLeft(*this) || std::exchange(m_finaleStarted, true)) return;
  RunFinale(*this, finalTranstionStartTime, TransitionsOf(effectedObject), finalTranstionEndTime);
}

void PuzzleCellManager::Fit(Node& piece, Node& slot) {
  LockPiece(piece);
  // The slot loses its collider too, so it takes no second piece.
  LockPiece(slot);
  TryIn(piece, slot);
  ++stepSize;
}

void PuzzleCellManager::Reject(Node& piece, const Node& slot) {
  piece.Get<Drag>()->SetEnabled(false);
  // The angle is read as the chain is built, before the try has turned the piece.
  TryIn(piece, slot).Then(1).Rotate(piece, piece.Angle(), MoveSeconds);
  // The 2 seconds cover the four moves of the try, 4 x 0.5.
  Run(C_FailureTransitionsWithDelay(piece, 2));
}

Animation PuzzleCellManager::TryIn(Node& piece, const Node& slot) {
  // A rejected piece is free before it has turned back, and that turn must not spoil its next try.
  KillTweens(piece);
  return Animate(piece)
      .Move(piece, slot.LocalPosition(), MoveSeconds)
      .Then()
      .Rotate(piece, slot.Angle(), MoveSeconds)
      .Call([clip = rotationSfx] { SoundStepReached()(clip, 1); })
      .Then()
      .Scale(piece, piece.LocalScale() * Swell, MoveSeconds)
      .Then()
      .Scale(piece, slot.LocalScale(), MoveSeconds);
}

Routine PuzzleCellManager::C_FailureTransitionsWithDelay(Ref<Node> go, float delay) {
  co_await Seconds(delay);
  PlayFirstInChildren(go);
  // The way home is started before the drag comes back, so that IsInFlight still holds for the
  // piece.
  if (const Ref<Drag> drag = go->Get<Drag>()) drag->SetEnabled(true);
  ReportFailure();
}

REGISTER(PuzzleCellManager)

}  // namespace mindloft
