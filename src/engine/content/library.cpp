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

/// Reads a template's file and then those of the parts that it uses and that they use in turn, a few side by
/// side. What it cannot read, or has not begun when it is asked for, is left to whoever asks, so that an
/// error is found where it always is.
class Library::Reader {
 public:
  /// Parts whose files are `known` are not read again.
  Reader(fs::path file, fs::path parts, std::set<fs::path> known)
      : m_parts(std::move(parts)), m_waiting{file}, m_seen(std::move(known)) {
    m_seen.insert(std::move(file));
    for (int i = 0; i < Threads; ++i) m_threads.emplace_back([this] { Work(); });
  }
  ~Reader() {
    {
      const std::lock_guard lock(m_mutex);
      m_waiting.clear();
    }
    m_changed.notify_all();
    for (std::thread& thread : m_threads) thread.join();
  }
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;

  /// The data of `file` once it is read, or none for whoever asks to read it.
  std::optional<Data> Take(const fs::path& file) {
    std::unique_lock lock(m_mutex);
    if (std::erase(m_waiting, file) > 0) return std::nullopt;
    m_changed.wait(lock, [&] { return !m_reading.contains(file); });
    const auto found = m_done.find(file);
    if (found == m_done.end()) return std::nullopt;
    std::optional<Data> data = std::move(found->second);
    m_done.erase(found);
    return data;
  }

 private:
  /// A scene's parts are many small files, each parsed on its own.
  static constexpr int Threads = 3;

  void Work() {
    std::unique_lock lock(m_mutex);
    while (true) {
      // What is being read may still name parts to read.
      m_changed.wait(lock, [this] { return !m_waiting.empty() || m_reading.empty(); });
      if (m_waiting.empty()) return;
      const fs::path file = m_waiting.front();
      m_waiting.pop_front();
      m_reading.insert(file);
      lock.unlock();
      std::optional<Data> data;
      std::vector<fs::path> used;
      try {
        data = Data::Load(file);
        std::vector<std::string> names;
        GatherUsedParts(*data, names);
        for (const std::string& name : names) {
          fs::path part = m_parts / (name + ".yaml");
          if (fs::exists(part)) used.push_back(std::move(part));
        }
      } catch (const std::exception&) {
        data.reset();
      }
      lock.lock();
      for (fs::path& part : used) {
        if (m_seen.insert(part).second) m_waiting.push_back(std::move(part));
      }
      m_reading.erase(file);
      m_done.emplace(file, std::move(data));
      m_changed.notify_all();
    }
  }

  const fs::path m_parts;
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::deque<fs::path> m_waiting;
  std::set<fs::path> m_reading;
  std::map<fs::path, std::optional<Data>> m_done;
  std::set<fs::path> m_seen;
  std::vector<std::thread> m_threads;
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
