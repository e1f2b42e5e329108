#include "engine/input/drag.h"
#include "engine/physics/physics_2d.h"
#include "engine/ui/image.h"
#include "mechanics/field_rules.h"
#include "mechanics/moves.h"

namespace mindloft {

/// Three pieces go into three slots, all named "1" to "3". A placed piece can be taken back, and a full
/// board is judged.
class Level268CellManager : public BaseCellManager {
  COMPONENT(Level268CellManager, BaseCellManager)
  FIELDS(playerTransforms, boxColliders, dragList, buttonList, imageList, answerList)
  HANDLERS(ResetPosition)

  static constexpr int Count = 3;
  static constexpr float GlideSeconds = 0.2f;
  static constexpr Color FilledSlot = Color::Hex(0xC8C8C8);

  std::vector<Ref<Node>> playerTransforms;
  /// The slots' colliders, then the pieces'.
  std::vector<Ref<BoxCollider2D>> boxColliders;
  std::vector<Ref<Drag>> dragList;
  /// Each piece's take-back button.
  std::vector<Ref<Node>> buttonList;
  std::vector<Ref<Image>> imageList;
  /// The piece that each slot must hold, and the one that it holds; 0 for none.
  std::vector<int> answerList, tmpAnswers;
  /// Local, so that they hold when the screen changes.
  std::vector<Vec2> defaultPositions;

  void CheckFields(const FieldCheck& check) const override {
    check.Require(FieldRules::AllOfLength(Count, playerTransforms, dragList, buttonList, imageList, answerList),
                  "answerList", "the pieces, their drags, buttons and images and the answers need three each");
    check.Require(boxColliders.size() == 2 * Count, "boxColliders", "needs the three slots' and the three pieces'");
    check.Require(FieldRules::Indexes(answerList, Count, 1), "answerList", "names a piece that is not there");
  }

  void OnStart() override {
    Super::OnStart();
    for (const Ref<Node>& piece : playerTransforms) defaultPositions.push_back(piece->LocalPosition());
    tmpAnswers.assign(Count, 0);
    for (const Ref<Node>& button : buttonList) button->SetActive(false);
  }

  void NextStepWithInteraction(const Contact& gos) override {
    const auto piece = TypedNumber({gos.at(0)->Name()}), slot = TypedNumber({gos.at(1)->Name()});
    if (!piece || !slot || !HasStepsLeft(*this)) return;
    Animate(*this).MoveOnto(gos[0], gos[1], GlideSeconds);
    SetLoose(*piece, false);
    Fill(*slot, *piece);
    if (!CountStep(*this)) return;
    if (CheckAnswers()) return SucceedAfter(*this, 0.5f);
    Failure();
    Run(C_Reset());
  }

  bool CheckAnswers() const { return tmpAnswers == answerList; }

  void SetLoose(int piece, bool loose) {
    boxColliders.at(Count + piece - 1)->SetEnabled(loose);
    dragList.at(piece - 1)->SetEnabled(loose);
    buttonList.at(piece - 1)->SetActive(!loose);
  }

  /// Piece 0 empties the slot.
  void Fill(int slot, int piece) {
    tmpAnswers.at(slot - 1) = piece;
    boxColliders.at(slot - 1)->SetEnabled(piece == 0);
    imageList.at(slot - 1)->SetColor(piece == 0 ? Color() : FilledSlot);
  }

  Animation SendHome(int piece) {
    return Animate(*this).Move(playerTransforms.at(piece - 1), defaultPositions.at(piece - 1), GlideSeconds);
  }

  void ResetPosition(int index) {
    buttonList.at(index - 1)->SetActive(false);
    SendHome(index).OnComplete([this, index] {
      SetLoose(index, true);
      // A failure during the glide has taken the count back to 0 already.
      stepSize = std::max(stepSize - 1, 0);
      const auto slot = std::ranges::find(tmpAnswers, index);
      if (slot != tmpAnswers.end()) return Fill(static_cast<int>(slot - tmpAnswers.begin()) + 1, 0);
      Run(C_Reset());
    });
  }

  Routine C_Reset() {
    ResetDefaultPosition();
    co_await Seconds(0.3f);
    Reset();
  }

  void ResetDefaultPosition() {
    for (int piece = 1; piece <= Count; ++piece) SendHome(piece);
  }

  void Reset() {
    ResetDefaultPosition();
    stepSize = 0;
    for (int number = 1; number <= Count; ++number) {
      SetLoose(number, true);
      Fill(number, 0);
    }
  }
};
REGISTER(Level268CellManager)

}  // namespace mindloft
