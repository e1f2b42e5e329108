/*
 * Copies packaged files into the game's own folders in batches, each guarded by a preference so
 * that it is not repeated once done. `Run` makes the folders, copies the batches not yet marked
 * and returns a `Copies` that holds their flags and the pending sync. The caller has to call
 * `Settle` on it until that returns true, because only there are the flags stored.
 * `RenewLanguages` separately replaces language texts whose hash no longer matches or which are
 * damaged.
 */
#include "app/seeding.h"

#include <fmt/core.h>

#include "app/app_constants.h"
#include "app/files/file_utilities.h"
#include "app/util/string_extensions.h"
#include "app/util/utility_extensions.h"
#include "engine/host.h"
#include "engine/localization/localization.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"

namespace mindloft::Seeding {
namespace {

using namespace AppConstants;
using namespace FileUtilities;
using UtilityExtensions::Print;
using UtilityExtensions::TryOrPrint;

// Each name becomes a file name through `TextOf`, so it must be spelled as the packaged text is. A
// name added here does not reach an installation whose language batch is already marked done.
constexpr const char* LanguageNames[] = {"Arabic",
                                         "ChineseSimplified",
                                         "ChineseTraditional",
                                         "Croatian",
                                         "Danish",
                                         "Dutch",
                                         "French",
                                         "German",
                                         "Greek",
                                         "Hebrew",
                                         "Hindi",
                                         "Hungarian",
                                         "Indonesian",
                                         "Italian",
                                         "Japanese",
                                         "Korean",
                                         "Malay",
                                         "Norwegian",
                                         "Polish",
                                         "PortugueseBrazil",
                                         "Russian",
                                         "Spanish",
                                         "SpanishLatin",
                                         "Swahili",
                                         "Thai",
                                         "Turkish",
                                         "Urdu",
                                         "Vietnamese"};

std::string TextOf(std::string_view language) { return fmt::format("{}/{}.txt", FolderLanguages, language); }

void Copy(const std::string& name, bool underRandomName) {
  CopyFileFromStreamingAsset(GetPackagedPath(name), name, underRandomName);
}

void CopyDataFiles(const Component& reporter) {
  for (const char* name : {LocalFileVersion, LocalFileQuestionPool, LocalFileLanguages})
    ReadAndWriteFile(name);
  // Up to here a failure leaves the function and fails the whole batch. The system language's text
  // below has its own guard, since the game may have no text for that language.
  ReadAndWriteFile2(ChineseText);
  const std::string systemText = TextOf(Host::Current().SystemLanguage());
  if (systemText != ChineseText) TryOrPrint(&reporter, [&] { ReadAndWriteFile2(systemText); });
}

void CopyRiddles() {
  // The number is padded to two digits, so this copies weeklyriddle04.png to weeklyriddle07.png.
  for (int i = 4; i <= 7; ++i) Copy(fmt::format("{}/weeklyriddle{:02}.png", FolderWeeklyReview, i), true);
}

void CopyPromotions() {
  ReadAndWriteFile(LocalFileCrossPromo);
  for (int i = 1; i <= 3; ++i) Copy(fmt::format("{}/cross_promo_{:02}.png", FolderCrossPromo, i), false);
  for (int i = 1; i <= 5; ++i) Copy(fmt::format("{}/cross_promo_mini_{:02}.png", FolderCrossPromo, i), false);
}

void CopyLanguageTexts() {
  for (const char* language : LanguageNames) Copy(TextOf(language), true);
}

struct Batch {
  /// The preference that marks the batch as done.
  const char* flag;
  // Reports failure by throwing; what it had copied before that stays.
  std::function<void()> copy;
  const char* doneMessage;
  /// A batch that the game cannot do without is tried at every launch until it succeeds.
  bool essential = false;
};

}  // namespace

std::vector<Language> ShippedLanguages(std::string_view chineseText) {
  // The hash is taken from the text passed in, and `RenewLanguages` compares the stored file with
  // it. The caller must therefore pass the text as it is packaged.
  return {{Localization::Chinese, "中文", StringExtensions::Md5Hex(chineseText), ChineseText}};
}

Copies::Copies(std::vector<const char*> flags, std::future<bool> synced)
    : m_flags(std::move(flags)), m_synced(std::move(synced)) {}

// True means that nothing is left to wait for, not that the sync succeeded; false means that it is
// still running. With `wait` set, the call blocks in `get`. That also empties the future, so later
// calls return true at once and do not store the flags twice.
bool Copies::Settle(const Component& reporter, bool wait) {
  if (!m_synced.valid()) return true;
  if (!wait && m_synced.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  // What marks the copies done is saved at once, or a game that ends within its first moments would copy them
  // all again at its next launch; but only once they are on disk, or a power cut could leave them empty.
  if (!m_synced.get()) {
    Print(&reporter, "The copied files could not be synced; they are copied again at the next launch");
    // The flags stay unset, which is what makes the next launch repeat the batches.
    return true;
  }
  for (const char* flag : m_flags) Preferences::SetInt(flag, 1);
  Preferences::Save();
  return true;
}

Copies Run(const Component& reporter) {
  for (const char* folder :
       {FolderLanguages, FolderMedia, FolderWeeklyReview, FolderCrossPromo, FolderReviews}) {
    // Guarded one by one, so a folder that cannot be made does not prevent the others.
    TryOrPrint(&reporter, [&] { Mkdir(folder); });
  }
  const Batch batches[] = {
      {PlayerPrefKeyMakeInitialSetUp, [&] { CopyDataFiles(reporter); }, "Local files are copied!", true},
      {PlayerPrefKeyLocalRiddleCopy, CopyRiddles, "Local Zezidi files are copied!"},
      {PlayerPrefKeyLocalCrossPromoCopy, CopyPromotions, "Local Croos Promo files are copied!"},
      {PlayerPrefKeyLocalLangCopy, CopyLanguageTexts, "Local Lang files are copied!"}};
  std::vector<const char*> done;
  // Declared ahead of the loop so that it is alive during all the copying; `FinishAside` then
  // supplies the result that `Settle` waits for.
  SyncedTogether copies;
  for (const Batch& batch : batches) {
    if (Preferences::GetInt(batch.flag) != 0) continue;
    // The copy must stay on the left of `&&`: with the operands swapped, batches that are not
    // essential would never be copied. When one of those fails, it still counts as done and is not
    // tried at every launch.
    if (!TryOrPrint(&reporter, batch.copy) && batch.essential) continue;
    Print(&reporter, batch.doneMessage);
    done.push_back(batch.flag);
  }
  // An empty `Copies` has no future, so its `Settle` returns true at once.
  if (done.empty()) return {};
  return {std::move(done), copies.FinishAside()};
}

void RenewLanguages(const Component& reporter, const std::vector<Language>& languages) {
  for (const Language& language : languages) {
    TryOrPrint(&reporter, [&] {
      try {
        const std::optional<std::string> held = LoadFile(language.StoragePath);
        // Leaves only the lambda, and the loop goes on with the next language. A text that is not
        // stored is not fetched here, and one whose hash matches is kept.
        if (!held || StringExtensions::Md5Hex(*held) == language.Md5Hash) return;
      } catch (const DamagedFile& damage) {
        // Control then runs on to the copy below, so a damaged text is replaced without a hash
        // comparison. Other errors end up in the outer guard and skip just this language.
        SetAsideDamaged(language.StoragePath, damage.what());
      }
      Print(&reporter, "Renewing Language: " + language.Name);
      ReadAndWriteFile2(language.StoragePath);
    });
  }
}

}  // namespace mindloft::Seeding
