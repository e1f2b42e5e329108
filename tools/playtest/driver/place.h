#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/node.h"

namespace mindloft {

/// The active object that a script means by a name or a path such as "Door/Knob", or empty. One in the level
/// being played comes first, then one that can be touched, then one on the screen.
Ref<Node> FindForPlayer(std::string_view path);
/// Whether the middle of `node` is on the screen, with nothing over it that would catch a touch.
bool IsTouchable(Node& node);

/// Where a script points: "X,Y" in pixels from the screen's top left corner, the middle of an object, or
/// "Name+X,Y", which is that far from it in the units of the object's own `at`.
class Place {
 public:
  /// Throws a `StepError` when the text names nothing that can be seen.
  static Place Parse(std::string_view text);
  /// Nothing in that case.
  static std::optional<Place> TryParse(std::string_view text);
  /// The middle of an object; nothing when no camera shows it.
  static std::optional<Place> Of(Node& node);

  /// In screen pixels, y up. It follows its object, and stays where that was last seen.
  Vec2 Position();
  /// The place that lies `offset` further.
  Place Shifted(Vec2 offset) const;
  /// Half the shorter side of its object on the screen; 0 for a bare position.
  float Radius() const;
  /// Stops following if its object goes along with that of `held`, so that a finger does not chase itself.
  void DetachFrom(const Place& held);
  /// The same, for a finger of which only the position is known.
  void DetachIfUnder(Vec2 finger);

 private:
  static std::optional<Place> At(Node& node, Vec2 offset);

  Ref<Node> m_node;
  Vec2 m_offset{0}, m_position{0};
};

bool IsOnScreen(Vec2 position);

}  // namespace mindloft
