#include "mechanics/hud_props.h"

#include "engine/scene/scene.h"

namespace mindloft::Hud {
namespace {

/// On a level: keeps a piece hidden while the level is shown. Waiting for the level's destruction would be
/// too late, for the next level can start before that and look for the piece.
class HudLoan : public Component {
 public:
  Ref<Node> piece;

  void OnEnable() override {
    if (piece) piece->SetActive(false);
  }

  void OnDisable() override {
    if (piece) piece->SetActive(true);
  }
};

/// On a prop: keeps its anchors on the piece.
class HudDock : public Component {
 public:
  Ref<Node> piece;

  void OnLateUpdate() override {
    if (!piece) return;
    const Node& parent = *Owner().Parent();
    const Rect area = parent.LocalRect();
    const Vec2 anchor = (Vec2(parent.ToLocal(piece->Position())) - area.min) / area.Size();
    Owner().SetAnchors(anchor, anchor);
  }
};

}  // namespace

Ref<Node> Find(const BaseCellManager& level, std::string_view name) {
  return level.isPhotoCopy ? nullptr : Scene::Find(name);
}

Ref<Node> FindWithTag(const BaseCellManager& level, std::string_view tag) {
  return level.isPhotoCopy ? nullptr : Scene::FindWithTag(tag);
}

void Borrow(BaseCellManager& level, Node& piece) {
  level.Owner().Add<HudLoan>()->piece = piece;
  piece.SetActive(false);
}

void Dock(Node& prop, Node& piece) {
  const Ref<HudDock> dock = prop.GetOrAdd<HudDock>();
  dock->piece = piece;
  dock->OnLateUpdate();
  prop.SetAnchoredPosition({0, 0});
}

void Undock(Node& prop) { prop.Remove<HudDock>(); }

}  // namespace mindloft::Hud
