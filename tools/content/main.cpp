// The content build: packages our own files, derives the tables, and checks every template.

#include <fmt/core.h>

#include <cstdio>
#include <filesystem>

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

/// Prints the mistake that `step` finds, if any, so that one run reports as many as it can.
template <class Step>
bool Passes(std::string_view subject, Step step) {
  try {
    step();
    return true;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n  while building {}\n", error.what(), subject);
    return false;
  }
}

bool BuildContent(const fs::path& source, const fs::path& packaged) {
  CopyOwnFiles(source, packaged);
  ScriptedHost host({.content = packaged});
  host.Launch("");
  bool sound = Passes("the texts", [&] { BuildTexts(source, packaged); });
  sound &= Passes("the seed pictures", [&] { BuildSeedPictures(source, packaged); });
  sound &= Passes("the question list", [&] { BuildQuestions(source, packaged); });
  for (const std::string& key : Content::TemplateKeys()) {
    sound &= Passes("the template " + key, [&] {
      // A question that names a shared template holds nothing but its own data.
      if (!Data::Load(Content::TemplateFile(key)).Has("template")) Check(Template::Load(key));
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
  bool sound = false;
  mindloft::Passes("the content", [&] { sound = mindloft::BuildContent(argv[1], argv[2]); });
  return sound ? 0 : 1;
}
