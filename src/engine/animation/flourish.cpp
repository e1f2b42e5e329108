/*
 * Lets nodes wear temporary changes of pose while a `FlourishScope` exists. A list holds the
 * flourishes weakly, and the scope's constructor saves each pose before it writes the flourish
 * into the node. Meanwhile `FlourishScale` can multiply the recorded scales up through the
 * ancestors. The destructor drops those scales and puts the poses back.
 */
#include "engine/animation/flourish.h"

#include <unordered_map>

#include "engine/ui/canvas.h"

namespace mindloft {
namespace {

struct Worn {
  Ref<Node> node;
  std::weak_ptr<Flourish> flourish;
};

std::vector<Worn>& LiveFlourishes() {
  auto& all = PerRun<std::vector<Worn>>();
  // Entries are pruned at each access, so the scope can use `node` and `lock()` without checking
  // them.
  std::erase_if(all, [](const Worn& worn) { return !worn.node || worn.flourish.expired(); });
  return all;
}

/// The scale that each node's flourishes give it while a scope puts them on.
std::unordered_map<const Node*, float>& WornScales() {
  return PerRun<std::unordered_map<const Node*, float>>();
}

}  // namespace

std::shared_ptr<Flourish> AddFlourish(Node& node) {
  auto flourish = std::make_shared<Flourish>();
  LiveFlourishes().push_back({node, flourish});
  return flourish;
}

float PixelLength(const Node& node) { return Canvas::Of(node) ? 1 : 0.01f; }

float FlourishScale(const Node& node) {
  const auto& worn = WornScales();
  float scale = 1;
  if (worn.empty()) return scale;
  for (const Node* on = &node; on; on = on->Parent().Get()) {
    if (const auto found = worn.find(on); found != worn.end()) scale *= found->second;
  }
  return scale;
}

FlourishScope::FlourishScope() {
  for (const Worn& worn : LiveFlourishes()) {
    Node& node = *worn.node;
    const Flourish flourish = *worn.flourish.lock();
    // A node's second flourish saves a pose that already includes its first.
    const Pose pose{node, node.AnchoredPosition(), node.LocalRotation(), node.LocalScale(), node.Opacity()};
    m_saved.push_back(pose);
    node.SetAnchoredPosition(pose.position + flourish.offset);
    node.SetLocalRotation(pose.rotation * FromEuler({0, 0, flourish.angle}));
    node.SetLocalScale(pose.scale * Vec3(flourish.scale, 1));
    node.SetOpacity(pose.opacity * flourish.opacity);
    // The larger axis counts, without its sign: a mirrored (-1, 0.5) records 1.
    if (flourish.scale != Vec2(1))
      WornScales().try_emplace(&node, 1).first->second *=
          std::max(std::abs(flourish.scale.x), std::abs(flourish.scale.y));
  }
}

FlourishScope::~FlourishScope() {
  WornScales().clear();
  // Backwards, so that a node with several flourishes ends on the pose saved first, the one
  // without any.
  for (auto pose = m_saved.rbegin(); pose != m_saved.rend(); ++pose) {
    pose->node->SetAnchoredPosition(pose->position);
    pose->node->SetLocalRotation(pose->rotation);
    pose->node->SetLocalScale(pose->scale);
    pose->node->SetOpacity(pose->opacity);
  }
}

}  // namespace mindloft
