#include "engine/animation/flourish.h"

#include "engine/ui/canvas.h"

namespace mindloft {
namespace {

struct Worn {
  Ref<Node> node;
  std::weak_ptr<Flourish> flourish;
};

std::vector<Worn>& LiveFlourishes() {
  auto& all = PerRun<std::vector<Worn>>();
  std::erase_if(all, [](const Worn& worn) { return !worn.node || worn.flourish.expired(); });
  return all;
}

}  // namespace

std::shared_ptr<Flourish> AddFlourish(Node& node) {
  auto flourish = std::make_shared<Flourish>();
  LiveFlourishes().push_back({node, flourish});
  return flourish;
}

float PixelLength(const Node& node) { return Canvas::Of(node) ? 1 : 0.01f; }

FlourishScope::FlourishScope() {
  for (const Worn& worn : LiveFlourishes()) {
    Node& node = *worn.node;
    const Flourish flourish = *worn.flourish.lock();
    const Pose pose{node, node.AnchoredPosition(), node.LocalRotation(), node.LocalScale(), node.Opacity()};
    m_saved.push_back(pose);
    node.SetAnchoredPosition(pose.position + flourish.offset);
    node.SetLocalRotation(pose.rotation * FromEuler({0, 0, flourish.angle}));
    node.SetLocalScale(pose.scale * Vec3(flourish.scale, 1));
    node.SetOpacity(pose.opacity * flourish.opacity);
  }
}

FlourishScope::~FlourishScope() {
  for (auto pose = m_saved.rbegin(); pose != m_saved.rend(); ++pose) {
    pose->node->SetAnchoredPosition(pose->position);
    pose->node->SetLocalRotation(pose->rotation);
    pose->node->SetLocalScale(pose->scale);
    pose->node->SetOpacity(pose->opacity);
  }
}

}  // namespace mindloft
