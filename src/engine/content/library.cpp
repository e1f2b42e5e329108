#include "engine/content/library.h"

#include "engine/content/node_plan.h"
#include "engine/content/template.h"

namespace mindloft {

namespace fs = std::filesystem;

Library::Library() : m_settings(Data::Load(Content::Path("settings.yaml"))) {
  for (const char* folder : {"scenes", "panels", "levels", "worlds"}) {
    std::error_code absent;
    for (const fs::path& file : fs::recursive_directory_iterator(Content::Path(folder), absent)) {
      if (file.extension() != ".yaml") continue;
      const auto [other, isNew] = m_files.emplace(file.stem(), file);
      if (!isNew) throw ContentError(file.string() + ": has the same key as " + other->second.string());
    }
  }
}

std::shared_ptr<const NodePlan> Library::Plan(const std::string& key) {
  if (auto held = m_plans[key].lock()) return held;
  const std::shared_ptr<NodePlan> plan = PlanNode(Data::Load(Content::TemplateFile(key)));
  if (plan->name.empty()) plan->name = key;
  m_plans[key] = plan;
  return plan;
}

const Data& Library::Part(const Data& name) {
  const auto known = m_parts.find(name.Text());
  if (known != m_parts.end()) return known->second;
  const std::string file = "parts/" + name.Text() + ".yaml";
  if (!fs::exists(Content::Path(file)))
    name.Fail("unknown part '" + name.Text() + "'; expected content/" + file);
  return m_parts[name.Text()] = Data::Load(Content::Path(file));
}

}  // namespace mindloft
