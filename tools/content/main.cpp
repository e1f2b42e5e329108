// The content build: packages our own files, derives the tables, and checks every template.

#include <fmt/core.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "content/busts.h"
#include "content/looked_up_names.h"
#include "content/steps.h"
#include "engine/content/template.h"
#include "playtest/driver/scripted_host.h"

namespace mindloft {
namespace {

namespace fs = std::filesystem;

/// Replaces each entry of the packaged content that has a namesake in `source`.
void CopyOwnFiles(const fs::path& source, const fs::path& packaged) {
  fs::create_directories(packaged);
  for (const fs::path& entry : fs::directory_iterator(source)) {
    fs::remove_all(packaged / entry.filename());
    fs::copy(entry, packaged / entry.filename(), fs::copy_options::recursive);
  }
}

/// Prints each mistake once, at its place in the source folder, so that one run reports as many as it can.
class Mistakes {
 public:
  Mistakes(const fs::path& source, const fs::path& packaged)
      : m_source(source.string() + '/'), m_packaged(packaged.string() + '/') {}

  /// False when `step` found a mistake.
  template <class Step>
  bool Passes(std::string_view subject, Step step) {
    try {
      step();
      return true;
    } catch (const std::exception& error) {
      // The templates are read from their copies, which the author never edits.
      std::string text = error.what();
      for (size_t at = 0; (at = text.find(m_packaged, at)) != text.npos; at += m_source.size()) {
        text.replace(at, m_packaged.size(), m_source);
      }
      // A file that cannot be read at all stops several steps at the same place.
      if (m_printed.insert(text).second) fmt::print(stderr, "{}\n  while building {}\n", text, subject);
      return false;
    }
  }

 private:
  std::string m_source, m_packaged;
  std::set<std::string> m_printed;
};

bool BuildContent(const fs::path& source, const fs::path& packaged) {
  CopyOwnFiles(source, packaged);
  ScriptedHost host({.content = packaged});
  host.Launch("");
  Mistakes mistakes(source, packaged);
  bool sound = mistakes.Passes("the texts", [&] { BuildTexts(source, packaged); });
  sound &= mistakes.Passes("the seed pictures", [&] { BuildSeedPictures(source, packaged); });
  sound &= mistakes.Passes("the question list", [&] { BuildQuestions(source, packaged); });
  for (const std::string& key : Content::TemplateKeys()) {
    sound &= mistakes.Passes("the template " + key, [&] {
      // A question that names a shared template holds nothing but its own data.
      if (Data::Load(Content::TemplateFile(key)).Has("template")) return;
      Check(Template::Load(key));
      if (Content::TemplateFile(key).parent_path().filename() != "levels") return;
      CheckNamesLookedUp(key);
      CheckNoBustOnABody(key);
    });
  }
  return sound;
}

}  // namespace
}  // namespace mindloft

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: mindloft-content SOURCE_FOLDER PACKAGED_FOLDER\n");
    return 2;
  }
  try {
    return mindloft::BuildContent(argv[1], argv[2]) ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n  while building the content\n", error.what());
    return 1;
  }
}
