/*
 * Loads templates and makes instances of them, by handing the work to `Library`, `PlanNode` and
 * `Instantiation`. A key leads to the library's plan, while a node written in place is planned
 * from its data. The asynchronous functions run the same steps in a routine and turn a
 * `ContentError` into a log entry and an empty result.
 */
#include "engine/content/template.h"

#include "engine/content/binder.h"
#include "engine/content/instantiation.h"
#include "engine/content/library.h"
#include "engine/content/node_plan.h"
#include "engine/core/routine.h"
#include "engine/host.h"
#include "engine/scene/scene.h"

namespace mindloft {
namespace {

const std::string& KnownKey(const Data& data) {
  if (!Content::HasTemplate(data.Text())) {
    const std::vector<std::string> keys = Content::TemplateKeys();
    data.FailUnknown("template", data.Text(), {keys.begin(), keys.end()});
  }
  return data.Text();
}

/// What `load` gives, or nothing after logging why the content `key` failed.
template <class Load>
auto OrNothing(const std::string& key, Load load) -> decltype(load()) {
  try {
    // Other exceptions than `ContentError` pass through to the caller.
    return load();
  } catch (const ContentError& error) {
    Log::Error("Cannot load '" + key + "': " + error.what());
    return {};
  }
}

}  // namespace

Template Template::Load(const std::string& key) { return Template(Library::Current().Plan(key)); }
Template Template::From(const Data& data) { return Template(PlanNode(data)); }

void Read(const Data& data, Template& value, Binder& binder) {
  value = data.IsMap() ? Template::From(data) : Template::Load(KnownKey(data));
  // Only a node written in place is checked along with the data around it; a template named by key
  // is just loaded.
  if (data.IsMap() && binder.IsChecking()) Check(value);
}

void Read(const Data& data, TemplateKey& value, Binder& binder) {
  // Outside a check the key is stored untested, so a wrong one shows up only when it is used.
  value.key = binder.IsChecking() ? KnownKey(data) : data.Text();
}

Ref<Node> Instantiate(const Template& source, Ref<Node> parent) {
  return Instantiation::Under(source, parent ? *parent : Scene::Top());
}

Ref<Node> Clone(Node& original, Ref<Node> parent) {
  return Instantiation::AsCloneOf(original, parent ? *parent : Scene::Top());
}

void Check(const Template& source) { Instantiation::AsCheck(source); }

void LoadTemplateAsync(std::string key, Ref<Object> owner, std::function<void(Template)> done) {
  // The routine outlives this call, so it copies `key` and `done`. The inner lambda may refer to
  // them because `OrNothing` calls it at once.
  RunRoutine(owner, Delayed(NextFrame(), [=] { done(OrNothing(key, [&] { return Template::Load(key); })); }));
}

void InstantiateAsync(std::string key, Ref<Node> parent, Ref<Object> owner,
                      std::function<void(Ref<Node>)> done) {
  // Chosen now, not after the wait. If the parent is destroyed meanwhile, `holder` is empty and no
  // instance is made; passing the empty reference on to `Instantiate` would put the instance at
  // the top of the scene instead.
  const Ref<Node> holder = parent ? parent : Scene::Top();
  LoadTemplateAsync(key, owner, [=](const Template& source) {
    const Ref<Node> instance =
        source && holder ? OrNothing(key, [&] { return Instantiate(source, holder); }) : nullptr;
    if (done) done(instance);
  });
}

std::filesystem::path Content::Path(const std::filesystem::path& relative) {
  return Host::Current().ContentFolder() / relative;
}

bool Content::HasTemplate(const std::string& key) { return Library::Current().TemplateFiles().contains(key); }

std::filesystem::path Content::TemplateFile(const std::string& key) {
  // Tested first so that a missing key gives a `ContentError` naming it, not the
  // `std::out_of_range` of `at`.
  if (!HasTemplate(key)) throw ContentError("there is no template '" + key + "'");
  return Library::Current().TemplateFiles().at(key);
}

std::vector<std::string> Content::TemplateKeys() {
  std::vector<std::string> keys;
  for (const auto& [key, file] : Library::Current().TemplateFiles()) keys.push_back(key);
  return keys;
}

}  // namespace mindloft
