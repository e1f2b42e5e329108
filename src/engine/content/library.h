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
  ~Library();
  /// Shared with whoever still holds it, and read again otherwise.
  std::shared_ptr<const NodePlan> Plan(const std::string& key);
  const Data& Part(const Data& name);
  /// Starts reading the template's file and those of the parts that it uses on another thread, for its `Plan`
  /// a frame or so later and for the parts that its components ask for. Asked again for the template that it
  /// is reading, before its `Plan` has been taken, it goes on.
  void ReadAhead(const std::string& key);
  /// Leaves what is still to be read ahead to whoever asks for it, once the file being read is done; then no
  /// thread of the library is busy.
  void StopReadingAhead();

 private:
  class Reader;

  /// The file's data, from what has been read ahead if it is there.
  Data Load(const std::filesystem::path& file);

  std::unique_ptr<Reader> m_reader;
  std::string m_readingAhead;
  Data m_settings;
  std::map<std::string, std::filesystem::path> m_files;
  std::map<std::string, std::weak_ptr<const NodePlan>> m_plans;
  std::map<std::string, Data> m_parts;
};

}  // namespace mindloft
