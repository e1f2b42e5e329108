#pragma once

#include <string_view>

#include "play/base_cell_manager.h"

/// Moves for the levels that make a prop of a piece of the HUD.
namespace mindloft::Hud {

/// The active piece of that name or tag. A level's photo copy finds nothing, and so leaves the HUD alone.
Ref<Node> Find(const BaseCellManager& level, std::string_view name);
Ref<Node> FindWithTag(const BaseCellManager& level, std::string_view tag);

/// Hides the piece until the level is left, however that happens.
void Borrow(BaseCellManager& level, Node& piece);

/// Puts the prop exactly over the piece, and keeps its home there when the screen changes shape. The prop can
/// still be dragged: its home is the anchored position (0, 0). Its parent must have a size.
void Dock(Node& prop, Node& piece);
/// Leaves a docked prop where it is, to go with its parent from now on.
void Undock(Node& prop);

}  // namespace mindloft::Hud
