#include "engine/content/library.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <utility>

#include "engine/content/node_plan.h"
#include "engine/content/template.h"

namespace mindloft {

namespace fs = std::filesystem;

namespace {

/// The names of the parts that `data` uses anywhere within it.
void GatherUsedParts(const Data& data, std::vector<std::string>& names) {
  if (data.IsList()) {
    for (const Data& item : data.Items()) GatherUsedParts(item, names);
  }
  if (!data.IsMap()) return;
  for (const auto& [key, value] : data.Entries()) {
    if (key == "use") {
      for (const Data& name : value.OneOrMany()) {
        if (name.IsScalar()) names.push_back(name.Text());
      }
    }
    GatherUsedParts(value, names);
  }
}

}  // namespace

/// Reads a template's file and then, one after another, those of the parts that it uses and that they use in
/// turn. What it cannot read, or has not begun when it is asked for, is left to whoever asks, so that an
/// error is found where it always is.
class Library::Reader {
 public:
  /// Parts whose files are `known` are not read again.
  Reader(fs::path file, fs::path parts, std::set<fs::path> known)
      : m_parts(std::move(parts)), m_waiting{file}, m_seen(std::move(known)) {
    m_seen.insert(std::move(file));
    m_thread = std::thread([this] { Work(); });
  }
  ~Reader() {
    {
      const std::lock_guard lock(m_mutex);
      m_waiting.clear();
    }
    m_thread.join();
  }
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;

  /// The data of `file` once it is read, or none for whoever asks to read it.
  std::optional<Data> Take(const fs::path& file) {
    std::unique_lock lock(m_mutex);
    if (std::erase(m_waiting, file) > 0) return std::nullopt;
    m_read.wait(lock, [&] { return m_reading != file; });
    const auto found = m_done.find(file);
    if (found == m_done.end()) return std::nullopt;
    std::optional<Data> data = std::move(found->second);
    m_done.erase(found);
    return data;
  }

 private:
  void Work() {
    std::unique_lock lock(m_mutex);
    while (!m_waiting.empty()) {
      m_reading = m_waiting.front();
      m_waiting.pop_front();
      lock.unlock();
      std::optional<Data> data;
      std::vector<fs::path> used;
      try {
        data = Data::Load(m_reading);
        std::vector<std::string> names;
        GatherUsedParts(*data, names);
        for (const std::string& name : names) {
          fs::path part = m_parts / (name + ".yaml");
          if (m_seen.insert(part).second && fs::exists(part)) used.push_back(std::move(part));
        }
      } catch (const std::exception&) {
        data.reset();
      }
      lock.lock();
      m_waiting.insert(m_waiting.end(), used.begin(), used.end());
      m_done.emplace(std::exchange(m_reading, {}), std::move(data));
      m_read.notify_all();
    }
  }

  const fs::path m_parts;
  std::mutex m_mutex;
  std::condition_variable m_read;
  std::deque<fs::path> m_waiting;
  fs::path m_reading;
  std::map<fs::path, std::optional<Data>> m_done;
  /// Of the reader's thread alone.
  std::set<fs::path> m_seen;
  std::thread m_thread;
};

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

Library::~Library() = default;

std::shared_ptr<const NodePlan> Library::Plan(const std::string& key) {
  if (auto held = m_plans[key].lock()) return held;
  // The template's file is taken now, so a reader asked for it again must begin anew.
  if (key == m_readingAhead) m_readingAhead.clear();
  const std::shared_ptr<NodePlan> plan = PlanNode(Load(Content::TemplateFile(key)));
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
  return m_parts[name.Text()] = Load(Content::Path(file));
}

void Library::ReadAhead(const std::string& key) {
  if (m_reader && m_readingAhead == key) return;
  m_reader.reset();
  m_readingAhead = key;
  if (!Content::HasTemplate(key)) return;
  std::set<fs::path> known;
  for (const auto& [name, part] : m_parts) known.insert(Content::Path("parts/" + name + ".yaml"));
  m_reader = std::make_unique<Reader>(Content::TemplateFile(key), Content::Path("parts"), std::move(known));
}

void Library::StopReadingAhead() { m_reader.reset(); }

Data Library::Load(const fs::path& file) {
  std::optional<Data> data = m_reader ? m_reader->Take(file) : std::nullopt;
  return data ? *std::move(data) : Data::Load(file);
}

}  // namespace mindloft
