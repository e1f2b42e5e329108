#pragma once

#include "mechanics/drop_finales.h"

namespace mindloft {

/// The base of a level whose two gift props lie over the game screen's two gift icons, the one over the
/// advertisement button and the one over the photo button, and stay there until they are dragged. A prop
/// whose icon is not on the screen (a photo copy, the daily challenge) stays where the template put it. The
/// icons' own pictures are hidden while the level is shown, so that a gift dragged off leaves none behind it.
/// `NextStep` only counts; the level's drops end it.
class GiftIconsCellManager : public DropFinaleCellManager {
  COMPONENT(GiftIconsCellManager, DropFinaleCellManager)
  FIELDS(gift1, gift2)

 public:
  /// Over the icon of the advertisement button, and over that of the photo button.
  Ref<Node> gift1, gift2;

  void OnStart() override;
  void NextStep() override;

 protected:
  /// Takes a gift off its icon, to stay where it is from now on.
  static void Unpin(Node& gift);
};

}  // namespace mindloft
