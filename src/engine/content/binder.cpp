/*
 * Turns authored data into typed values, and the names in it into nodes, components and handlers
 * as seen from the binder's own node. `FindNode` resolves paths; `FindComponent` and `BindCall`
 * use it when a node is named, and otherwise climb from the own node up to `m_limit`. `ReadEvent`
 * turns written calls or steps into callbacks on an event. Names are resolved while binding, and
 * one that is unknown or ambiguous fails through the `Data` that holds it.
 */
#include "engine/content/binder.h"

#include <fmt/core.h>

#include <charconv>

#include "engine/animation/steps.h"
#include "engine/content/library.h"
#include "engine/content/names_of.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace mindloft {
namespace {

/// The node of that name that lies least deep in the branch `root`, leaving out the branch `skipped`.
Node* FindShallowest(Node& root, const Node* skipped, std::string_view name, const Data& place) {
  // Searches level by level and finishes a level before answering, so that two namesakes at the
  // same depth are noticed. With A/X and B/X the name X fails; with X and A/X the upper one wins.
  for (std::vector<Node*> level{&root}, next; !level.empty(); level = std::exchange(next, {})) {
    Node* found = nullptr;
    for (Node* node : level) {
      if (node->Name() == name) {
        if (found) place.Fail(fmt::format("'{}' could be {} or {}", name, found->Path(), node->Path()));
        found = node;
      }
      for (const auto& child : node->ChildList()) {
        if (child.get() != skipped) next.push_back(child.get());
      }
    }
    if (found) return found;
  }
  return nullptr;
}

/// The next node upwards, as far as `limit`. For a clone that is the top of the scene, above the root nodes.
Node* Outer(const Node& node, const Node& limit) {
  if (&node == &limit) return nullptr;
  return node.Parent() ? node.Parent().Get() : &Scene::Top();
}

/// A copy of `data` that reports `place` in errors.
Data PlacedAt(const Data& place, const Data& data) {
  // Works down through nested lists, since an argument may itself be a list, such as a vector.
  if (!data.IsList()) return data.IsScalar() ? place.WithText(data.Text()) : data;
  std::vector<Data> items;
  for (const Data& item : data.Items()) items.push_back(PlacedAt(place, item));
  return place.WithItems(std::move(items));
}

/// "Node.Class.Handler(arguments)" taken apart; all but the handler may be missing.
struct CallText {
  std::string node, className, handler;
  std::vector<Data> arguments;

  explicit CallText(const Data& call) {
    const std::string& text = call.Text();
    const size_t open = text.find('(');
    if (open != text.npos) {
      if (text.back() != ')')
        call.Fail("expected ')' at the end of '" + text + "'; put a call with commas in quotes");
      // Wrapped in brackets, the arguments are parsed like any authored list: `Play(1)` has 7
      // characters with the bracket at 4, which leaves one character and gives `[1]`.
      const std::string list = "[" + text.substr(open + 1, text.size() - open - 2) + "]";
      arguments = PlacedAt(call, Data::Parse(list, call.Place())).Items();
    }
    node = text.substr(0, open);
    handler = TakeLastWord();
    // A class is recognised only behind a dot. In `Lamp.AudioSource.Play` the node is `Lamp`, but
    // in `AudioSource.Play` the first word is a node's name. A last word that is no known type
    // stays part of the node's name.
    const size_t dot = node.rfind('.');
    if (dot != node.npos && TypeInfo::Find(std::string_view(node).substr(dot + 1)))
      className = TakeLastWord();
  }

  std::string TakeLastWord() {
    const size_t dot = node.rfind('.');
    // Without a dot, `npos + 1` wraps to 0, so the whole text is the word and nothing remains in
    // `node`.
    std::string word = node.substr(dot + 1);
    node.resize(dot == node.npos ? 0 : dot);
    return word;
  }
};

struct Receiver {
  Ref<Object> object;
  const HandlerInfo* handler = nullptr;
};

/// The component on `node` that takes the call. Adds the handlers that it passes over to `expected`.
Receiver FindReceiver(Node& node, const CallText& text, const Data& call,
                      std::vector<std::string_view>& expected) {
  Receiver receiver;
  for (const auto& component : node.Components()) {
    const TypeInfo& type = component->Type();
    if (!text.className.empty() && type.name != text.className) continue;
    const HandlerInfo* handler = type.FindHandler(text.handler);
    if (!handler) {
      AddMemberNames(type, &Members::handlers, expected);
    } else if (!receiver.handler) {
      // The search goes on after the first match to detect a second one. That fails only if no
      // class was written; with a class, the first component of it that has the handler takes the
      // call.
      receiver = {component.get(), handler};
    } else if (text.className.empty()) {
      call.Fail(fmt::format("several components of '{0}' have {1}; write {0}.{2}.{1}", node.Name(),
                            text.handler, type.name));
    }
  }
  return receiver;
}

// One number fills all components, so 2 becomes (2, 2, 2). In a list shorter than `Size`, the
// components not given keep the value they had.
template <int Size>
void ReadVector(const Data& data, glm::vec<Size, float>& value, size_t fewest) {
  if (data.IsScalar()) {
    value = glm::vec<Size, float>(data.Number());
    return;
  }
  const std::vector<Data>& items = data.Items();
  if (items.size() < fewest || items.size() > Size) data.Fail(fmt::format("expected {} numbers", Size));
  for (size_t i = 0; i < items.size(); ++i) value[i] = items[i].Number();
}

}  // namespace

Node& Binder::FindNode(const Data& name) const {
  Node* node = &m_node;
  std::string_view rest = name.Text();
  // `first` sends even an empty name through the loop once, so it is looked up like any other
  // instead of silently meaning this node.
  for (bool first = true; first || !rest.empty(); first = false) {
    const std::string_view step = rest.substr(0, rest.find('/'));
    // For `a/b` this removes `a/` and leaves `b`; the minimum keeps the last step, which has no
    // slash, from removing too much.
    rest.remove_prefix(std::min(rest.size(), step.size() + 1));
    Node* found = step == "."    ? node
                  : step == ".." ? Outer(*node, m_limit)
                                 : FindShallowest(*node, nullptr, step, name);
    // Only the first step may look outwards. Each round widens the search by one ancestor and
    // skips the branch already searched, so the closest surroundings win. Later steps must lie
    // below the node found so far, or lead up with `..`.
    for (Node* outer; first && !found && (outer = Outer(*node, m_limit)); node = outer) {
      found = FindShallowest(*outer, node, step, name);
    }
    if (!found) {
      std::vector<std::string_view> expected;
      // `node` has moved outwards with the search by now, so the suggestions cover the widest
      // branch that was searched.
      node->Walk([&](Node& other) { expected.push_back(other.Name()); }, Search::All);
      name.FailUnknown("object", step, expected);
    }
    node = found;
  }
  return *node;
}

Component& Binder::FindComponent(const Data& name, bool (*matches)(Component&),
                                 const std::type_info& type) const {
  const bool upwards = name.Text() == "^";
  // `^` starts at the binder's own node and climbs; any other name gives exactly one node to look
  // at. The first matching component wins, without a check for others.
  for (Node* node = upwards ? &m_node : &FindNode(name); node;
       node = upwards ? Outer(*node, m_limit) : nullptr) {
    for (const auto& component : node->Components()) {
      if (matches(*component)) return *component;
    }
  }
  name.Fail(fmt::format("expected a {} {}", TypeName(type),
                        upwards ? "on this node or above" : "on '" + name.Text() + "'"));
}

EventBase::Call Binder::BindCall(const Data& call, std::span<const std::type_index> eventTypes) const {
  const CallText text(call);
  const bool upwards = text.node.empty();
  Node& first = upwards ? m_node : FindNode(call.WithText(text.node));
  std::vector<std::string_view> expected;
  Receiver receiver;
  // Without a node in the call, the nearest node upwards with a fitting component takes it. A
  // named node is the only one asked.
  for (Node* node = &first; node && !receiver.handler; node = upwards ? Outer(*node, m_limit) : nullptr) {
    receiver = FindReceiver(*node, text, call, expected);
  }
  // Handlers of the node itself come last, and apply to the node where the search began, not to
  // one that it climbed to.
  if (!receiver.handler) receiver = {first, Node::StaticType().FindHandler(text.handler)};
  if (!receiver.handler) call.FailUnknown("handler", text.handler, expected);

  // A receiver that has been destroyed meanwhile, such as a placed piece's drag, simply hears nothing.
  const HandlerInfo& handler = *receiver.handler;
  const auto& parameters = handler.parameters;
  // The event's arguments are passed on if the handler's parameters equal the first of them
  // exactly. An event of int and float suits a handler that takes nothing, an int, or both; one
  // that takes just a float needs a written argument.
  if (text.arguments.empty() && parameters.size() <= eventTypes.size() &&
      std::equal(parameters.begin(), parameters.end(), eventTypes.begin())) {
    return [target = receiver.object, invoke = handler.invoke](const void* const* arguments) {
      if (target) invoke(*target, arguments);
    };
  }
  if (!handler.bind || text.arguments.size() != parameters.size()) {
    call.Fail(fmt::format("{} takes {} argument(s), which this call does not give", text.handler,
                          parameters.size()));
  }
  Binder self = *this;
  // `handler.bind` runs once, here, with the written arguments. Later calls reuse its result and
  // ignore what the event passes.
  return [target = receiver.object, bound = handler.bind(text.arguments.data(), self)](const void* const*) {
    if (target) bound(*target);
  };
}

void ReadEvent(const Data& data, EventBase& event, std::span<const std::type_index> types, Binder& binder) {
  const std::vector<Data> items = data.OneOrMany();
  // A single map makes the whole list a sequence of steps, added as one call that receives none of
  // the event's types. Otherwise each item becomes a call of its own.
  if (std::ranges::any_of(items, &Data::IsMap)) {
    return event.AddCall(binder.Self(), BindSteps(data.WithItems(items), binder));
  }
  for (const Data& call : items) event.AddCall(binder.Self(), binder.BindCall(call, types));
}

void Read(const Data& data, bool& value, Binder&) { value = data.Bool(); }
void Read(const Data& data, int& value, Binder&) { value = data.Integer(); }
void Read(const Data& data, float& value, Binder&) { value = data.Number(); }
void Read(const Data& data, std::string& value, Binder&) { value = data.Text(); }
void Read(const Data& data, Vec2& value, Binder&) { ReadVector(data, value, 2); }
void Read(const Data& data, Vec3& value, Binder&) { ReadVector(data, value, 2); }
void Read(const Data& data, Vec4& value, Binder&) { ReadVector(data, value, 4); }
void Read(const Data& data, Data& value, Binder&) { value = data; }

void Read(const Data& data, char& value, Binder&) {
  // The size is in bytes, so a letter that UTF-8 writes with several is refused.
  if (data.Text().size() != 1) data.Fail("expected one letter");
  value = data.Text()[0];
}

void Read(const Data& data, Color& value, Binder& binder) {
  const std::string& text = data.Text();
  const size_t space = text.find(' ');
  const std::string name = text.substr(0, space);
  if (name.starts_with('#')) {
    unsigned rgb = 0;
    const char* end = name.data() + name.size();
    // `from_chars` stops at the first character that is no hexadecimal digit, so `#12G456` is
    // caught by the end pointer, not by the length.
    if (name.size() != 7 || std::from_chars(name.data() + 1, end, rgb, 16).ptr != end)
      data.Fail("expected \"#RRGGBB\"");
    value = Color::Hex(rgb);
  } else {
    const Data palette = Library::Current().Settings()["colors"];
    if (!palette.Has(name)) data.FailUnknown("colour", name, KeysOf(palette));
    // A palette entry is read like any other colour, so it may carry an alpha or name another
    // entry. An alpha written here replaces it: `#FF8000 0.5` is that orange at half opacity.
    Read(palette[name], value, binder);
  }
  if (space != text.npos) value.a = data.WithText(text.substr(space + 1)).Number();
}

void Read(const Data& data, Ref<Node>& value, Binder& binder) {
  value = data.IsNull() ? nullptr : &binder.FindNode(data);
}

}  // namespace mindloft
