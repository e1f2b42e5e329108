#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/data.h"
#include "engine/core/object.h"

namespace mindloft {

class Binder;
class Node;
struct NodePlan;

/// A loaded tree of objects, ready to be instantiated. It stays in memory while a copy of this handle or an
/// instance exists. As a field it is a content key, or a node written in place.
class Template {
 public:
  Template() = default;
  explicit Template(std::shared_ptr<const NodePlan> root) : m_root(std::move(root)) {}

  /// Throws a `ContentError` for an unknown key or a faulty file.
  static Template Load(const std::string& key);
  /// A template from one node's data.
  static Template From(const Data& data);

  explicit operator bool() const { return m_root != nullptr; }
  const std::shared_ptr<const NodePlan>& Root() const { return m_root; }

 private:
  std::shared_ptr<const NodePlan> m_root;
};

/// A field that names a template without loading it.
struct TemplateKey {
  std::string key;
};

void Read(const Data& data, Template& value, Binder& binder);
void Read(const Data& data, TemplateKey& value, Binder& binder);

/// Makes an instance under `parent`, or at the root of the scene. Under an active parent its create and
/// enable hooks have run when this returns. Destroying the instance releases it.
Ref<Node> Instantiate(const Template& source, Ref<Node> parent = {});
/// Makes another instance of the piece of template that `original` came from, with the original's present
/// transforms. Names that lead out of the piece resolve as they did for the original.
Ref<Node> Clone(Node& original, Ref<Node> parent);
/// Binds every name and field without running a hook; throws a `ContentError` at the first mistake.
void Check(const Template& source);

/// Loads in a later frame and calls `done`, unless `owner` is gone. A failure is logged by key and gives an
/// empty template.
void LoadTemplateAsync(std::string key, Ref<Object> owner, std::function<void(Template)> done);
/// Loads and instantiates in a later frame. `done` gets an empty reference after a failure.
void InstantiateAsync(std::string key, Ref<Node> parent, Ref<Object> owner,
                      std::function<void(Ref<Node>)> done = {});

namespace Content {
/// Where a packaged file is, given its path within the content folder.
std::filesystem::path Path(const std::filesystem::path& relative);
bool HasTemplate(const std::string& key);
/// The file of a template. A template's key is its file's name without folder and extension.
std::filesystem::path TemplateFile(const std::string& key);
std::vector<std::string> TemplateKeys();
}  // namespace Content

}  // namespace mindloft
