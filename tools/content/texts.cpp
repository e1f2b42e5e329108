// Gathers the content's texts into the English table and the Chinese seed file.

#include <fmt/core.h>

#include <set>

#include "app/app_constants.h"
#include "app/files/file_utilities.h"
#include "app/seeding.h"
#include "content/steps.h"
#include "engine/localization/localization.h"
#include "engine/localization/phrase.h"
#include "engine/localization/text_table.h"
#include "engine/platform/files.h"

namespace mindloft {
namespace {

namespace fs = std::filesystem;

// Collects both languages under the same keys. Each text goes through `Add`, which fails at a
// mistake, inside a `Noting`, which records it and lets the next text go on.
class Texts {
 public:
  TextTable english, chinese;
  /// One line each, so that one run reports them all.
  std::set<std::string> mistakes;

  /// A file of `Key: {en, zh}`.
  void AddTable(const Data& table) {
    for (const Data::Entry& entry : table.Entries())
      Noting([&] { Add(entry.key, entry.value, Repeat::Never); });
  }

  /// The texts that the game looks up by a level's question number, and a survey's by its English answers.
  void AddLevel(const std::string& question, const Data& level) {
    for (const auto& [field, prefix] :
         {std::pair{"hint", AppConstants::GameDataHintQuestion},
          std::pair{"congratulate", AppConstants::GameDataCongratulateQuestion}}) {
      Noting([&] {
        if (level[field].IsNull()) level.Fail(fmt::format("the level lacks its '{}'", field));
        Add(prefix + question, level[field], Repeat::Never);
      });
    }
    if (!level.Has("template")) return;
    for (const Data& answer : level["answers"].Items()) {
      Noting([&] { Add(answer["en"].Text(), answer, Repeat::IfEqual); });
    }
  }

  /// Every `{en, zh}` in or below `data`.
  void AddInline(const Data& data) {
    // Either language is enough to enter here, so that a half-given text is reported rather than
    // passed over.
    if (data.Has("en") || data.Has("zh")) {
      Noting([&] { Add(Phrase::FromTexts(data).Key(), data, Repeat::IfEqual); });
    } else if (data.IsMap()) {
      for (const Data::Entry& entry : data.Entries()) AddInline(entry.value);
    } else if (data.IsList()) {
      for (const Data& item : data.Items()) AddInline(item);
    }
  }

  void Noting(const std::function<void()>& step) {
    try {
      step();
    } catch (const ContentError& error) {
      // Equal messages merge: a hint without 'zh' is met by `AddLevel` and again by `AddInline`,
      // yet gives one line.
      mistakes.insert(error.what());
    }
  }

 private:
  enum class Repeat { Never, IfEqual };

  void Add(const std::string& key, const Data& texts, Repeat repeat) {
    // Fails if a language is lacking, before the key is claimed, so a broken text does not block a
    // good one of the same key.
    const Phrase phrase = Phrase::FromTexts(texts);
    const auto [first, isNew] = m_origins.try_emplace(key, Origin{texts.Place(), phrase.Key()});
    // `Never` refuses any second use of a key. `IfEqual` lets a survey's answer 'Cat' repeat the
    // named text 'Cat' if both say 猫, and refuses it if the Chinese differs.
    if (!isNew && (repeat == Repeat::Never || first->second.identity != phrase.Key())) {
      texts.Fail(fmt::format("the text '{}' is already given at {}", key, first->second.place));
    }
    english[key] = texts["en"].Text();
    chinese[key] = texts["zh"].Text();
  }

  struct Origin {
    std::string place, identity;
  };
  std::map<std::string, Origin> m_origins;
};

// Sorted, because a directory is walked in no set order and the order decides which of two
// clashing texts is blamed.
std::set<fs::path> YamlFiles(const fs::path& folder) {
  std::set<fs::path> files;
  for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
    if (file.extension() == ".yaml") files.insert(file);
  }
  return files;
}

Texts Gather(const fs::path& source) {
  Texts texts;
  // The first part of the path below `source`: `text/a.yaml` gives `text`, and a file in `source`
  // itself gives its own name.
  const auto folderOf = [&](const fs::path& file) { return *file.lexically_relative(source).begin(); };
  const std::set<fs::path> files = YamlFiles(source);
  // Named texts come first, so that a survey's answer may repeat one.
  for (const fs::path& file : files) {
    if (folderOf(file) == "text") texts.Noting([&] { texts.AddTable(Data::Load(file)); });
  }
  for (const fs::path& file : files) {
    if (folderOf(file) == "text") continue;
    // Catches a file that fails to load; the calls inside note the mistakes of single texts
    // themselves.
    texts.Noting([&] {
      const Data data = Data::Load(file);
      const std::string name = file.stem();
      if (folderOf(file) == "levels" && name.find_first_not_of("0123456789") == name.npos)
        texts.AddLevel(name, data);
      // A level is walked too, so its hint is entered under its phrase key besides `Hint7`.
      texts.AddInline(data);
    });
  }
  return texts;
}

}  // namespace

void BuildTexts(const fs::path& source, const fs::path& packaged) {
  const Texts texts = Gather(source);
  const fs::path seeds = packaged / FileUtilities::SeedFolder;
  const std::string chinese = FormatTextTable(texts.chinese);
  WriteFileWhole(packaged / Localization::EnglishTable, FormatTextTable(texts.english));
  WriteFileWhole(seeds / Seeding::ChineseText, chinese);
  WriteFileWhole(seeds / AppConstants::LocalFileLanguages,
                 ToJson(LanguageList{Seeding::ShippedLanguages(chinese)}) + '\n');

  // The tables are already written, with the texts that passed, when the mistakes are thrown
  // together as one error.
  std::string report;
  for (const std::string& mistake : texts.mistakes) report += (report.empty() ? "" : "\n") + mistake;
  if (!report.empty()) throw ContentError(report);
}

}  // namespace mindloft
