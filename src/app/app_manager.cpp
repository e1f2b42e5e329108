#include "app/app_manager.h"

#include "app/app_constants.h"
#include "app/files/file_utilities.h"
#include "app/language/rtl_fix_controls.h"
#include "app/seeding.h"
#include "app/util/utility_extensions.h"
#include "engine/host.h"
#include "engine/localization/language_source.h"
#include "engine/localization/localization.h"
#include "engine/platform/clock.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/ui/rich_label.h"

namespace mindloft {
namespace {

using UtilityExtensions::Print;
using UtilityExtensions::TryOrPrint;

constexpr float NetworkPollSeconds = 2;

struct LifecycleEvents {
  /// Ordered as the steps are.
  std::map<PauseStep, Event<>> pausing;
  Event<> resumed;
};

/// A stored record, or `fallback` when it is missing or damaged.
template <class Record>
Record ReadOr(const std::string& fileName, Record fallback) {
  return FileUtilities::ReadRecordOrSetAside<Record>(fileName).value_or(std::move(fallback));
}

}  // namespace

REGISTER(AppManager)

Event<>& AppManager::Pausing(PauseStep step) { return PerRun<LifecycleEvents>().pausing[step]; }

Event<>& AppManager::Resumed() { return PerRun<LifecycleEvents>().resumed; }

void AppManager::Initialize() {
  Print(this, "Application manager initialized");
  RTLLangugages = {RightToLeftLanguages.begin(), RightToLeftLanguages.end()};
  if (!UtilityExtensions::IsHaveInternetConnection()) {
    Print(this, "Continue with local conf");
    State = AppState::OFFLINE;
  }
  m_networkPoll.Cancel();
  m_networkPoll = Every(NetworkPollSeconds, NetworkPollSeconds, [this] { CheckNetworkState(); });
  m_copies = Seeding::Run(*this);
  Run(C_SettleCopies());
  Seeding::RenewLanguages(*this, Languages());
}

Routine AppManager::C_SettleCopies() {
  while (!m_copies.Settle(*this)) co_await NextFrame();
}

void AppManager::CheckNetworkState() {
  State = UtilityExtensions::IsHaveInternetConnection() ? AppState::ONLINE : AppState::OFFLINE;
}

void AppManager::RestartApplication() {
  Print(this, "Restarting application..");
  TryOrPrint(this, [] { Scene::LoadAsync(AppConstants::FirstScene); });
}

const CrossPromo& AppManager::CrossPromo() {
  if (!crossPromo) crossPromo = ReadOr(AppConstants::LocalFileCrossPromo, mindloft::CrossPromo{});
  return *crossPromo;
}

const Version& AppManager::DBVersion() {
  if (!m_version)
    m_version = ReadOr(AppConstants::LocalFileVersion, Version{.Total = AppConstants::GameDataLastLevel});
  return *m_version;
}

CustomLocalNotifications& AppManager::CustomNotifications() {
  SetCustomLocalNotifications();
  return *customNotifications;
}

void AppManager::SetCustomLocalNotifications() {
  if (!customNotifications) customNotifications.emplace();
}

const std::vector<Language>& AppManager::Languages() {
  if (m_languages.empty()) {
    m_languages = Seeding::ShippedLanguages(
        ReadFileWhole(FileUtilities::GetPackagedPath(Seeding::ChineseText)).value_or(""));
  }
  return m_languages;
}

bool AppManager::IsRightToLeft(const std::string& language) const {
  return std::ranges::count(RTLLangugages, language) > 0;
}

std::string AppManager::DisplayName(const Language& language) const {
  if (language.Original.empty()) return Localization::English;
  return IsRightToLeft(language.Name) ? Localization::ShapeRightToLeft(language.Original) : language.Original;
}

void AppManager::C_MakeLocalizationSetUp() {
  if (Languages().empty()) return;
  const auto loadAll = [this] {
    Print(this, "Reading Language Files");
    for (const Language& language : Languages())
      TryOrPrint(
          this, [&] { LoadLanguage(language); }, "Ex2: ");
  };
  if (TryOrPrint(this, loadAll, "Ex1: ")) SwitchToSystemLanguage();
}

void AppManager::LoadLanguage(const Language& language) {
  const std::string& name = language.Name;
  const auto readText = [&] { return FileUtilities::LoadFileContent(language.StoragePath).value_or(""); };
  if (!FileUtilities::IsFileExist(language.StoragePath)) {
    Print(this, "Not Loading Language: " + name);
  } else if (!localizations.contains(name)) {
    Print(this, "Loading Language: " + name);
    const Ref<LanguageSource> source = Owner().Add<LanguageSource>();
    source->language = name;
    source->rightToLeft = IsRightToLeft(name);
    source->SetText(readText());
    localizations[name] = source;
  } else if (std::ranges::count(updatedLanguages, name) > 0) {
    Print(this, "Reloading Language: " + name);
    localizations[name]->SetText(readText());
    if (Localization::CurrentLanguage() == name) localizations[name]->Load();
  }
}

void AppManager::SwitchToSystemLanguage() {
  // A failure here is tried again at the next launch, and not worth a word.
  try {
    if (Preferences::GetInt(AppConstants::PlayerPrefKeySetLocalLanguage) != 0) return;
    const std::string system = Host::Current().SystemLanguage();
    if (std::ranges::count(Languages(), system, &Language::Name) > 0) Localization::SetCurrentLanguage(system);
    Preferences::SetInt(AppConstants::PlayerPrefKeySetLocalLanguage, 1);
  } catch (const std::exception&) {
  }
}

void AppManager::CheckAndFixRTL(Label& textInput, const std::string& value) {
  const std::string language = Localization::CurrentLanguage();
  if (IsRightToLeft(language)) {
    Print(this, "Fixing Text for " + language);
    UtilityExtensions::FixRTLText(textInput, value);
  } else if (const Ref<RTLFixControls> fixer = textInput.Get<RTLFixControls>()) {
    fixer->SetEnabled(false);
  }
}

void AppManager::CheckAndFixRTL(RichLabel& textInput, const std::string& /*value*/) {
  if (IsRightToLeft(Localization::CurrentLanguage())) textInput.rightToLeft = true;
}

void AppManager::OnApplicationPause(bool paused) {
  const DateTime now = Clock::Now();
  if (paused) {
    // The game may not come back.
    m_copies.Settle(*this, true);
    for (const auto& [step, event] : PerRun<LifecycleEvents>().pausing) event();
    Preferences::SetString(AppConstants::PlayerPrefKeyLastActiveTime, now.ToString());
  } else {
    Resumed()();
  }
  Preferences::Save();
}

void AppManager::OnDestroy() {
  m_copies.Settle(*this, true);
  MonoSingleton<AppManager>::OnDestroy();
}

}  // namespace mindloft
