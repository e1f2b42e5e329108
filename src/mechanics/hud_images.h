#pragma once

#include <string_view>
#include <vector>

#include "play/base_cell_manager.h"

/// Moves for the levels whose props stand in for pictures of the HUD, which keep their places meanwhile.
namespace mindloft::Hud {

/// Every active piece with that tag, in the order of the tree. A level's photo copy finds none.
std::vector<Ref<Node>> FindAllWithTag(const BaseCellManager& level, std::string_view tag);

/// Hides the piece's picture alone until the level is left, however that happens: the piece keeps its place,
/// its children and its button, so that a copy can stand in for it. Nothing for a piece without a picture.
void BorrowImage(BaseCellManager& level, Node& piece);

}  // namespace mindloft::Hud
