#pragma once

#include <vector>

#include "app/content_records.h"
#include "app/mono_singleton.h"
#include "engine/content/template.h"

namespace mindloft {

class Image;
class Label;
class ScrollView;

/// One row of the language screen.
class LanguageItemControls : public Component {
  COMPONENT(LanguageItemControls, Component)
  FIELDS(flag, languageText, tickImage)
  HANDLERS(OnClick)

 public:
  Ref<Image> flag;
  Ref<Label> languageText;
  Ref<Node> tickImage;
  Language LanguageItem;

  void SetLanguageItem(const Language& language);
  void SetSelectedLanguage();
  void ResetSelectedLanguage();
  void OnClick();
};

/// The language screen: a row for each language, with the current one ticked.
class LanguageControls : public MonoSingleton<LanguageControls> {
  COMPONENT(LanguageControls, MonoSingleton<LanguageControls>)
  FIELDS(scrollView, scrollContent, languageScrollItem, extraLanguages)

 public:
  Ref<ScrollView> scrollView;
  Ref<Node> scrollContent;
  Template languageScrollItem;
  /// Listed before the application manager's: the languages that the store carries itself.
  std::vector<Language> extraLanguages;
  std::vector<Ref<LanguageItemControls>> languageItemList;

  /// Raised whenever a row is selected, also when its language was current already.
  static Event<>& LanguageSelected();

  void FetchLanguagePanel();
  void AddLanguageItem(const Language& language);
  void CheckCurrentLanguage();
  void SetLanguage(const Language& language);

  void OnStart() override;
  void OnEnable() override;
};

}  // namespace mindloft
