/*
 * Flattens a template's data into a `NodePlan` tree, resolving parts, parameters, repeated and
 * conditional children, and shorthand keys. `PlanNode` starts a `Planner`, whose `Apply` lays
 * layers over one plan: first the parts that a node uses, then its own keys, then its children, so
 * a later layer overrides an earlier one. Parts are applied through `Apply` again, after
 * `Substitute` has filled in their parameters. Keys that a part takes as parameters travel back up
 * as a set, so that the node using it does not also apply them to itself.
 */
#include "engine/content/node_plan.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "engine/content/library.h"
#include "engine/content/names_of.h"
#include "engine/content/node_properties.h"

namespace mindloft {
namespace {

using Entries = std::vector<Data::Entry>;
using Values = std::map<std::string, Data, std::less<>>;

/// A small key that adds a component and sets its main field.
struct Shorthand {
  // `field` has to be a real field of `component`: it goes into the plan without the lookup that
  // `ApplyComponent` makes.
  std::string_view name, component, field;
};
constexpr Shorthand Shorthands[] = {
    {"picture", "Image", "sprite"},
    {"box", "Image", "color"},
    {"sprite", "SpriteRenderer", "sprite"},
    {"sound", "AudioSource", "clip"},
    {"transitions", "TransitionSet", "entries"},
    {"idle", "IdleMotion", "motion"},
    {"onTap", "Tappable", "onTap"},
};
/// Keys that shape the tree and set nothing on a node.
constexpr std::string_view Directives[] = {"use", "params", "parts", "if", "each", "children"};
// Counts nested `Apply` calls, for parts and children alike, so the 65th level fails.
constexpr int DeepestNesting = 64;

bool IsFalse(const Data& data) { return data.IsScalar() && data.Text() == "false"; }

// A replaced entry keeps its position; a new one goes to the end.
void Set(Entries& entries, std::string_view key, const Data& value) {
  const auto found = std::ranges::find(entries, key, &Data::Entry::key);
  if (found != entries.end()) {
    found->value = value;
  } else {
    entries.push_back({std::string(key), value});
  }
}

/// `data` with "$name" and "${name}" replaced. A text that merely looks like one, such as "$5", stays.
Data Substitute(const Data& data, const Values& values) {
  if (data.IsList()) {
    std::vector<Data> items;
    for (const Data& item : data.Items()) items.push_back(Substitute(item, values));
    return data.WithItems(std::move(items));
  }
  if (data.IsMap()) {
    Entries entries;
    // Only values are substituted; keys stay as written.
    for (const auto& [key, value] : data.Entries()) entries.push_back({key, Substitute(value, values)});
    return data.WithEntries(std::move(entries));
  }
  if (data.IsNull() || data.Text().find('$') == std::string::npos) return data;

  std::string text = data.Text();
  for (const auto& [name, value] : values) {
    // A text that is nothing but the parameter becomes the value itself, so "$answers" can stand
    // for a whole list or map.
    if (text == "$" + name) return value;
    const std::string mark = "${" + name + "}";
    // With n as "ab", "x${n}y" is found at 1 and becomes "xaby"; the search goes on at 3, past the
    // inserted text. A list or map inside a longer text fails in `Text`.
    for (size_t at = 0; (at = text.find(mark, at)) != std::string::npos; at += value.Text().size()) {
      // One null parameter makes the whole text null, so a plain key with that text counts as not
      // given.
      if (value.IsNull()) return value;
      text.replace(at, mark.size(), value.Text());
    }
  }
  return data.WithText(std::move(text));
}

/// A capitalised key names a component, and so does the name of a component class that begins in lower case.
bool NamesComponent(const std::string& key) { return std::isupper(key[0]) || TypeInfo::Find(key); }

/// The map `base` with the keys of `changes`; a component's fields are merged.
Data Overlay(const Data& base, const Data& changes) {
  // Laying `Image: {color: red}` over `Image: {color: ink, sprite: a}` gives red and keeps the
  // sprite. Where either side is no map, the new value replaces the old one whole.
  Entries entries = base.Entries();
  for (const auto& [key, value] : changes.Entries()) {
    Set(entries, key,
        NamesComponent(key) && value.IsMap() && base[key].IsMap() ? Overlay(base[key], value) : value);
  }
  return changes.WithEntries(std::move(entries));
}

/// The nodes that a `children` value stands for, after splicing, `each` and `if`.
void ListChildren(const Data& data, std::vector<Data>& children) {
  if (data.IsList() || data.IsNull()) {
    for (const Data& item : data.Items()) ListChildren(item, children);
  } else if (data.Has("each")) {
    // `each` is expanded before `if` is looked at, so the condition is judged for each resulting
    // node and an item can bring its own. `each` must be removed from the base, or the recursion
    // would expand it again.
    Entries shared = data.Entries();
    std::erase_if(shared, [](const Data::Entry& entry) { return entry.key == "each"; });
    const Data base = data.WithEntries(std::move(shared)), each = data["each"];
    for (const Data& changes : each.Items()) ListChildren(Overlay(base, changes), children);
  } else if (!data.Has("if") || !(data["if"].IsNull() || IsFalse(data["if"]))) {
    children.push_back(data);
  }
}

// Finds the component or adds it. The full name is its identity and the part before '#' its class,
// so "Image" and "Image#2" are two components of one class. Use the returned reference before
// adding or removing another component, which may invalidate it.
ComponentPlan& ComponentOf(NodePlan& plan, std::string_view name, const Data& place) {
  const auto found = std::ranges::find(plan.components, name, &ComponentPlan::name);
  if (found != plan.components.end()) return *found;
  const std::string_view className = name.substr(0, name.find('#'));
  const TypeInfo* type = TypeInfo::Find(className);
  if (!type || !type->create) place.FailUnknown("class", className, TypeInfo::AllNames());
  return plan.components.emplace_back(ComponentPlan{std::string(name), type, {}, place});
}

void RemoveComponent(NodePlan& plan, std::string_view name) {
  std::erase_if(plan.components, [&](const ComponentPlan& component) { return component.name == name; });
}

// False removes a component that an earlier layer added; true or null makes sure that it is there;
// a map also sets fields. Any other scalar fails in `Bool`.
void ApplyComponent(NodePlan& plan, const std::string& name, const Data& fields) {
  if (IsFalse(fields)) return RemoveComponent(plan, name);
  ComponentPlan& component = ComponentOf(plan, name, fields);
  // The latest layer to mention the component is the one that errors point at.
  component.place = fields;
  if (fields.IsScalar() && fields.Bool()) return;
  for (const auto& [key, value] : fields.Entries()) {
    if (!component.type->FindField(key)) {
      std::vector<std::string_view> expected;
      AddMemberNames(*component.type, &Members::fields, expected);
      value.FailUnknown("field of " + name, key, expected);
    }
    // A null leaves the field as an earlier layer set it.
    if (!value.IsNull()) Set(component.fields, key, value);
  }
}

// A single value is literal text, so a `LocalizedText` from an earlier layer has to go. Anything
// else is a phrase for that component, and the node is tagged "Translate" unless it already has a
// tag.
void ApplyText(NodePlan& plan, const Data& text) {
  ComponentPlan& label = ComponentOf(plan, "Label", text);
  if (text.IsScalar()) {
    Set(label.fields, "text", text);
    return RemoveComponent(plan, "LocalizedText");
  }
  Set(ComponentOf(plan, "LocalizedText", text).fields, "phrase", text);
  if (!std::ranges::count(plan.properties, "tag", &Data::Entry::key)) {
    Set(plan.properties, "tag", text.WithText("Translate"));
  }
}

/// False when `key` is not one of the node's own keys or a shorthand.
bool ApplyKnownKey(NodePlan& plan, const std::string& key, const Data& value) {
  if (key == "name") {
    plan.name = value.Text();
  } else if (key == "text") {
    ApplyText(plan, value);
  } else if (std::ranges::count(NodeProperties(), key, &NodeProperty::name)) {
    Set(plan.properties, key, value);
  } else if (const auto* brief = std::ranges::find(Shorthands, key, &Shorthand::name);
             brief != std::end(Shorthands)) {
    // "picture" and "box" both end in the node's one "Image", so they can be combined.
    Set(ComponentOf(plan, brief->component, value).fields, brief->field, value);
  } else {
    return false;
  }
  return true;
}

// The first component in plan order that has the field takes it; a field that several share must
// be written under its component to reach a later one.
void RouteToField(NodePlan& plan, const std::string& key, const Data& value) {
  std::vector<std::string_view> expected;
  for (ComponentPlan& component : plan.components) {
    if (component.type->FindField(key)) return Set(component.fields, key, value);
    AddMemberNames(*component.type, &Members::fields, expected);
  }
  for (const NodeProperty& property : NodeProperties()) expected.push_back(property.name);
  for (const Shorthand& shorthand : Shorthands) expected.push_back(shorthand.name);
  value.FailUnknown("key", key, expected);
}

/// The child at a path such as "Card/Title", among the first `count` children.
NodePlan* FindChild(NodePlan& plan, std::string_view path, size_t count) {
  // For "Card/Title", the first child named "Card" is searched for "Title"; a second "Card" is not
  // tried. `count` limits the first level only.
  const size_t slash = path.find('/');
  for (size_t i = 0; i < count; ++i) {
    NodePlan& child = *plan.children[i];
    if (child.name != path.substr(0, slash)) continue;
    return slash == path.npos ? &child : FindChild(child, path.substr(slash + 1), child.children.size());
  }
  return nullptr;
}

class Planner {
 public:
  /// Lays `data` over what `plan` holds so far. `offered` are the keys of the nodes that use this one as a
  /// part; those that a part further down takes as parameters are returned.
  std::set<std::string> Apply(NodePlan& plan, const Data& data, Values offered = {}) {
    if (++m_depth > DeepestNesting) data.Fail("a part uses itself");
    const Data localParts = data["parts"];
    // Local parts are registered before `use` is resolved, so a node can use its own. They stay
    // known for the rest of the plan, and a later one of the same name replaces the earlier.
    for (const auto& [name, part] : localParts.Entries()) m_localParts[name] = part;

    std::set<std::string> taken;
    if (data.Has("use")) {
      for (const auto& [key, value] : data.Entries()) {
        // `emplace` keeps a key that is already offered, so the outermost user's value wins. A
        // null is not offered, which leaves the parameter at its fallback.
        if (!value.IsNull()) offered.emplace(key, value);
      }
      for (const Data& name : data["use"].OneOrMany()) taken.merge(ApplyPart(plan, name, offered, data));
    }
    ApplyOwnKeys(plan, data, taken);
    ApplyChildren(plan, data["children"]);
    --m_depth;
    return taken;
  }

 private:
  std::set<std::string> ApplyPart(NodePlan& plan, const Data& name, Values offered, const Data& user) {
    const auto local = m_localParts.find(name.Text());
    const Data part = local != m_localParts.end() ? local->second : Library::Current().Part(name);
    const Data params = part["params"];
    Values values;
    for (const auto& [param, fallback] : params.Entries()) {
      // Extracting the key hides it from the parts further down. A fallback may refer to
      // parameters listed before it, whose values are already known.
      const auto given = offered.extract(param);
      values[param] = given ? given.mapped() : Substitute(fallback, values);
    }
    try {
      std::set<std::string> taken =
          Apply(plan, values.empty() ? part : Substitute(part, values), std::move(offered));
      // Parameters left at their fallback are reported as well.
      for (const auto& [param, value] : values) taken.insert(param);
      return taken;
    } catch (const ContentError& error) {
      // Each level of use adds a line, so the message traces the way from the mistake out to the
      // template.
      throw ContentError(std::string(error.what()) + "\n  in '" + name.Text() + "', used at " + user.Place());
    }
  }

  static void ApplyOwnKeys(NodePlan& plan, const Data& data, const std::set<std::string>& taken) {
    Entries loose;
    for (const auto& [key, value] : data.Entries()) {
      if (taken.contains(key) || std::ranges::count(Directives, key)) continue;
      if (NamesComponent(key)) {
        ApplyComponent(plan, key, value);
      } else if (!value.IsNull() && !ApplyKnownKey(plan, key, value)) {
        // Held back until every key has been seen, because the component with that field may be
        // named further down in the same map.
        loose.push_back({key, value});
      }
    }
    for (const auto& [key, value] : loose) RouteToField(plan, key, value);
  }

  void ApplyChildren(NodePlan& plan, const Data& list) {
    std::vector<Data> children;
    ListChildren(list, children);
    // Only children from earlier layers can be changed by name. If a part brought two, `count`
    // stays 2, and two new nodes of the same name in this list are both added.
    const size_t inherited = plan.children.size();
    for (const Data& data : children) {
      if (!data.IsMap()) data.Fail("expected a node");
      const std::string path = data["name"].IsNull() ? "" : data["name"].Text();
      if (NodePlan* changed = path.empty() ? nullptr : FindChild(plan, path, inherited)) {
        // `Apply` would rename the child to the path that was used to find it, such as
        // "Card/Title".
        const std::string name = changed->name;
        Apply(*changed, data);
        changed->name = name;
      } else {
        // A path can only address an existing node; a plain name that is not found makes a new
        // one.
        if (path.find('/') != path.npos) data.Fail("there is no node '" + path + "' to change");
        Apply(*plan.children.emplace_back(std::make_shared<NodePlan>()), data);
      }
    }
  }

  Values m_localParts;
  int m_depth = 0;
};

}  // namespace

// A fresh `Planner` for each call keeps one template's local parts out of another's.
std::shared_ptr<NodePlan> PlanNode(const Data& data) {
  auto plan = std::make_shared<NodePlan>();
  Planner().Apply(*plan, data);
  return plan;
}

}  // namespace mindloft
