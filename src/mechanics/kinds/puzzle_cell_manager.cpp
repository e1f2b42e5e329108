#include "engine/audio/audio_source.h"
#include "engine/input/drag.h"
#include "engine/ui/image.h"
#include "mechanics/moves.h"

namespace mindloft {
namespace {

/// A jigsaw: a piece is tried in the slot that it touches, and stays if both show the same picture. Pieces
/// and slots share a parent.
class PuzzleCellManager : public BaseCellManager {
  COMPONENT(PuzzleCellManager, BaseCellManager)
  FIELDS(finalTranstionStartTime, finalTranstionEndTime, effectedObject, rotationSfx, firstSfxSource)

  /// Of each of the four moves of a try.
  static constexpr float MoveSeconds = 0.5f;
  static constexpr float Swell = 1.2f;

  /// Seconds from the last fit to the pay-off, and from there to the success.
  float finalTranstionStartTime = 1, finalTranstionEndTime = 1;
  Ref<Node> effectedObject;
  /// Heard while a piece turns.
  AudioClip rotationSfx;
  /// Heard as the level starts; optional.
  Ref<AudioSource> firstSfxSource;

  void OnStart() override {
    BaseCellManager::OnStart();
    Play(firstSfxSource);
  }

  void NextStepWithInteraction(const Contact& gos) override {
    if (HasStepsLeft(*this) && gos.size() == 2) {
      LogContact(gos);
      Node &piece = *gos[0], &slot = *gos[1];
      piece.Get<Image>()->sprite.Name() == slot.Get<Image>()->sprite.Name() ? Fit(piece, slot)
                                                                            : Reject(piece, slot);
    }
    if (HasStepsLeft(*this)) return;
    RunFinale(*this, finalTranstionStartTime, TransitionsOf(effectedObject), finalTranstionEndTime);
  }

  void Fit(Node& piece, Node& slot) {
    LockPiece(piece);
    LockPiece(slot);
    TryIn(piece, slot);
    ++stepSize;
  }

  void Reject(Node& piece, const Node& slot) {
    piece.Get<Drag>()->SetEnabled(false);
    TryIn(piece, slot).Then(1).Rotate(piece, piece.Angle(), MoveSeconds);
    Run(C_FailureTransitionsWithDelay(piece, 2));
  }

  Animation TryIn(Node& piece, const Node& slot) {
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

  /// The piece's own transitions take it back.
  Routine C_FailureTransitionsWithDelay(Ref<Node> go, float delay) {
    co_await Seconds(delay);
    PlayFirstInChildren(go);
    if (const Ref<Drag> drag = go->Get<Drag>()) drag->SetEnabled(true);
    ReportFailure();
  }
};
REGISTER(PuzzleCellManager)

}  // namespace
}  // namespace mindloft
