/*
 * Builds the rows of a screen from two lists of languages and keeps their ticks in step with the
 * current language. A click on a row, the start and each enabling all lead to `SetLanguage`, which
 * walks the rows, ticks the match, stores its name through `Localization` and raises
 * `LanguageSelected`. It works only on rows that are already listed, so `OnStart` fills the list
 * before it checks the current language.
 */
#include "app/language/language_controls.h"

#include <fmt/core.h>

#include "app/app_constants.h"
#include "app/app_manager.h"
#include "app/util/utility_extensions.h"
#include "engine/localization/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"

namespace mindloft {
namespace {

constexpr Color SelectedColor = Color::Hex(0x2AAC06), PlainColor = Color::Hex(0x000000);

struct ScreenEvents {
  Event<> selected;
};

}  // namespace

REGISTER(LanguageItemControls)

void LanguageItemControls::SetLanguageItem(const Language& language) {
  const std::string flagName = fmt::format("{}/{}", AppConstants::FolderLanguagesSprite, language.Name);
  flag->SetSprite(Sprite::Exists(flagName) ? Sprite(flagName) : Sprite());
  flag->SetEnabled(static_cast<bool>(flag->sprite));
  languageText->SetText(AppManager::Instance().DisplayName(language));
  LanguageItem = language;
}

void LanguageItemControls::SetSelectedLanguage() {
  tickImage->SetActive(true);
  languageText->SetColor(SelectedColor);
}

void LanguageItemControls::ResetSelectedLanguage() {
  languageText->SetColor(PlainColor);
  tickImage->SetActive(false);
}

void LanguageItemControls::OnClick() { LanguageControls::Instance().SetLanguage(LanguageItem); }

REGISTER(LanguageControls)

Event<>& LanguageControls::LanguageSelected() { return PerRun<ScreenEvents>().selected; }

void LanguageControls::FetchLanguagePanel() {
  // The extra languages alone do not fill the screen: while the application manager has none, no
  // row is made.
  if (AppManager::Instance().GetLanguages().empty()) return;
  for (const std::vector<Language>& languages : {extraLanguages, AppManager::Instance().GetLanguages()}) {
    for (const Language& language : languages) {
      UtilityExtensions::TryOrPrint(
          this, [&] { AddLanguageItem(language); }, "Ex2: ");
    }
  }
}

void LanguageControls::AddLanguageItem(const Language& language) {
  const Ref<Node> row = Instantiate(languageScrollItem, scrollContent);
  row->SetName(language.Name + "Row");
  const Ref<LanguageItemControls> item = row->Get<LanguageItemControls>();
  item->SetLanguageItem(language);
  // The row joins the list last, so one that throws while it is being filled is never matched or
  // ticked.
  languageItemList.push_back(item);
}

void LanguageControls::CheckCurrentLanguage() {
  UtilityExtensions::TryOrPrint(this, [&] {
    const auto current = std::ranges::find(languageItemList, Localization::CurrentLanguage(),
                                           [](const auto& item) { return item->LanguageItem.Name; });
    // Without a row for the current language an empty `Language` is passed, and the rows that
    // differ from it lose their ticks.
    SetLanguage(current == languageItemList.end() ? Language{} : (*current)->LanguageItem);
  });
}

void LanguageControls::SetLanguage(const Language& language) {
  for (const Ref<LanguageItemControls>& item : languageItemList) {
    if (item->LanguageItem == language) {
      item->SetSelectedLanguage();
      Localization::SetCurrentLanguage(language.Name);
      // Listeners run in the middle of the walk, before later rows have lost their ticks. They
      // must not add to `languageItemList`, which would invalidate the loop.
      LanguageSelected()();
    } else {
      item->ResetSelectedLanguage();
    }
  }
}

void LanguageControls::OnStart() {
  FetchLanguagePanel();
  scrollView->SetProgress(Vec2(0));
  CheckCurrentLanguage();
}

void LanguageControls::OnEnable() { CheckCurrentLanguage(); }

}  // namespace mindloft
