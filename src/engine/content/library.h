#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/content/data.h"
#include "engine/core/per_run.h"

namespace mindloft {

struct NodePlan;

/// The packaged templates, parts and settings, read when first needed. Private to the engine.
class Library {
 public:
  static Library& Current() { return PerRun<Library>(); }
  Library();

  /// The palette and the layers.
  const Data& Settings() const { return m_settings; }
  const std::map<std::string, std::filesystem::path>& TemplateFiles() const { return m_files; }
  /// Shared with whoever still holds it, and read again otherwise.
  std::shared_ptr<const NodePlan> Plan(const std::string& key);
  const Data& Part(const Data& name);

 private:
  Data m_settings;
  std::map<std::string, std::filesystem::path> m_files;
  std::map<std::string, std::weak_ptr<const NodePlan>> m_plans;
  std::map<std::string, Data> m_parts;
};

}  // namespace mindloft
