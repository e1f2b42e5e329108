/*
 * Gives game code free functions over the current `SceneTree` and `Library`. Look-ups by name or
 * tag walk the tree from `Top()`, and `SendMessage` builds on them to reach a component's handler.
 * Loading a scene only files a request here, after its reading has been started.
 */
#include "engine/scene/scene.h"

#include <stdexcept>

#include "engine/content/library.h"
#include "engine/scene/scene_tree.h"

namespace mindloft::Scene {
namespace {

template <class Test>
Ref<Node> FindFirst(Test test) {
  Ref<Node> found;
  Top().Walk([&](Node& node) {
    // The walk cannot stop early, so `!found` keeps the first match. `Walk` tests only a node's
    // own flag, whereas `IsActive` also rules out a dying node.
    if (!found && node.IsActive() && test(node)) found = node;
  });
  return found;
}

}  // namespace

const std::string& Name() { return SceneTree::Current().Name(); }
void LoadAsync(std::string name) {
  // The next frame loads it; its files are read meanwhile, while this frame is drawn.
  ReadAhead(name);
  // Moves `name` away, so it has to follow `ReadAhead`.
  SceneTree::Current().RequestScene(std::move(name));
}
void ReadAhead(const std::string& name) { Library::Current().ReadAhead(name); }
void MakePersistent(Node& root) { SceneTree::MakePersistent(root); }
Node& Top() { return SceneTree::Current().Top(); }

Ref<Node> Find(std::string_view name) {
  return FindFirst([&](const Node& node) { return node.Name() == name; });
}

Ref<Node> FindWithTag(std::string_view tag) {
  return FindFirst([&](const Node& node) { return node.HasTag(tag); });
}

bool SendMessage(std::string_view nodeName, std::string_view method, const std::string& argument) {
  const Ref<Node> node = Find(nodeName);
  if (!node) return false;
  for (const auto& component : node->Components()) {
    const HandlerInfo* handler = component->Type().FindHandler(method);
    if (!handler) continue;
    const auto& parameters = handler->parameters;
    // A handler of the right name with other parameters is passed over, and the next component
    // gets its chance.
    if (!parameters.empty() && parameters != std::vector<std::type_index>{typeid(std::string)}) continue;
    const void* arguments[] = {&argument};
    Guarded([&] { handler->invoke(*component, arguments); });
    // Leaves the loop at once, as the handler may have changed the component list.
    return true;
  }
  return false;
}

void CancelRoutinesUnder(const Node& root) {
  CancelRoutines([&](Object& owner) {
    const auto* component = dynamic_cast<Component*>(&owner);
    // An owner that is neither a component nor a node gives null, and its routines go on.
    const Node* node = component ? &component->Owner() : dynamic_cast<Node*>(&owner);
    return node && node->IsInside(root);
  });
}

int LayerNumber(std::string_view name) {
  const Data layer = Library::Current().Settings()["layers"][name];
  if (layer.IsNull()) throw std::invalid_argument("unknown layer '" + std::string(name) + "'");
  // `LayerMask` shifts by this number, so the settings have to keep it from 0 to 31.
  return layer.Integer();
}

}  // namespace mindloft::Scene
