/*
 * Builds node trees from plans in stages: `Make` creates the nodes with their properties and
 * components, `Bind` reads the component fields, and the result is joined to the scene or, for a
 * check, dropped. `Make` finishes the whole tree before `Bind` starts, so a field can refer to a
 * node or component that comes later. `Bind` and `CheckFields` pair components with their plans by
 * index, so `Make` must attach them in plan order.
 */
#include "engine/content/instantiation.h"

#include <stdexcept>

#include "engine/content/field_check.h"
#include "engine/content/node_plan.h"
#include "engine/content/node_properties.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace mindloft {

std::unique_ptr<Node> Instantiation::Make(const std::shared_ptr<const NodePlan>& plan, int layer) {
  if (!plan) throw std::invalid_argument("there is no template to instantiate");
  std::unique_ptr<Node> node(new Node(plan->name.empty() ? "_" : plan->name));
  node->m_plan = plan;
  node->m_layer = layer;
  Binder binder(*node, *node, false);
  // Going through the table instead of the template's entries applies the properties in a fixed
  // order, however the template is written.
  for (const NodeProperty& property : NodeProperties()) {
    const auto given = std::ranges::find(plan->properties, property.name, &Data::Entry::key);
    if (given != plan->properties.end()) property.apply(given->value, binder);
  }
  for (const ComponentPlan& component : plan->components) node->Attach(component.type->create());
  for (const auto& child : plan->children) node->Adopt(Make(child, node->m_layer));
  return node;
}

void Instantiation::Bind(Node& node, Node& limit, bool checking) {
  Binder binder(node, limit, checking);
  const NodePlan& plan = *node.m_plan;
  for (size_t i = 0; i < plan.components.size(); ++i) {
    Object* component = node.m_components[i].get();
    for (const auto& [key, value] : plan.components[i].fields) {
      // `FindField` is dereferenced unchecked, which relies on planning having refused unknown
      // field names.
      plan.components[i].type->FindField(key)->read(component, value, binder);
    }
  }
  for (const auto& child : node.m_children) Bind(*child, limit, checking);
}

Ref<Node> Instantiation::Join(std::unique_ptr<Node> node, Node& parent) {
  Node& joined = *node;
  parent.Adopt(std::move(node));
  Node::RefreshActive({joined});
  return joined;
}

Ref<Node> Instantiation::Under(const Template& source, Node& parent) {
  std::unique_ptr<Node> node = Make(source.Root(), parent.m_layer);
  Bind(*node, *node, false);
  return Join(std::move(node), parent);
}

void Instantiation::CopyPose(const Node& from, Node& to) {
  to.m_position = from.m_position;
  to.m_rotation = from.m_rotation;
  to.m_scale = from.m_scale;
  to.SetSizeDelta(from.m_sizeDelta);
  to.Moved();
  // Children correspond when they were made from the same plan object. A child added to the
  // original at run time has no counterpart and is skipped; one that the original has lost keeps
  // its template pose in the copy.
  for (const auto& copy : to.m_children) {
    for (const auto& child : from.m_children) {
      if (child->m_plan == copy->m_plan) CopyPose(*child, *copy);
    }
  }
}

Ref<Node> Instantiation::AsCloneOf(Node& original, Node& parent) {
  // The clone starts from the template again: component fields are read anew, and only pose and
  // size come from the original as it is now.
  std::unique_ptr<Node> node = Make(original.m_plan, original.m_layer);
  // While it is bound it looks outwards from the original's place.
  node->m_parent = original.m_parent;
  Bind(*node, Scene::Top(), false);
  CopyPose(original, *node);
  return Join(std::move(node), parent);
}

void Instantiation::AsScene(const Template& source) {
  const std::unique_ptr<Node> scene = Make(source.Root(), 0);
  Bind(*scene, *scene, false);
  // The list is taken before `Detach` empties the temporary root, and all roots are adopted before
  // any is refreshed.
  const std::vector<Ref<Node>> roots = scene->Children();
  for (const Ref<Node>& root : roots) Scene::Top().Adopt(root->Detach());
  Node::RefreshActive(roots);
}

void Instantiation::CheckFields(const Node& node) {
  const NodePlan& plan = *node.m_plan;
  for (size_t i = 0; i < plan.components.size(); ++i) {
    node.m_components[i]->CheckFields(FieldCheck(plan.components[i]));
  }
  for (const auto& child : node.m_children) CheckFields(*child);
}

void Instantiation::AsCheck(const Template& source) {
  const std::unique_ptr<Node> node = Make(source.Root(), 0);
  Bind(*node, *node, true);
  CheckFields(*node);
}

}  // namespace mindloft
