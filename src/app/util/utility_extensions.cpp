/*
 * Bundles helpers for logging, guarded calls, web access and the look of translated texts. The
 * text helpers find the tagged nodes below a parent, then swap fonts or switch the components that
 * fix and localize them. The right-to-left fixer is a component that is added on first need and
 * afterwards only enabled or disabled.
 */
#include "app/util/utility_extensions.h"

#include <fmt/core.h>

#include "app/app_constants.h"
#include "app/language/rtl_fix_controls.h"
#include "app/util/transform_extensions.h"
#include "engine/localization/localization.h"
#include "engine/localization/localized_text.h"
#include "engine/platform/http.h"
#include "engine/ui/label.h"

namespace mindloft::UtilityExtensions {
namespace {

void SetFont(const std::vector<Ref<Node>>& texts, std::string_view font) {
  for (const Ref<Node>& text : texts) {
    // Tagged nodes without a label are passed over.
    if (const Ref<Label> label = text->Get<Label>()) label->font = font;
  }
}

}  // namespace

void Print(const Component* component, std::string_view message) {
  Log::Info(fmt::format("<MINDLOFT>{}: {}", component ? component->Describe() : "", message));
}

bool TryOrPrint(const Component* component, const std::function<void()>& work, std::string_view prefix) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    Print(component, std::string(prefix) + error.what());
    return false;
  }
}

// The address is taken by value because the coroutine can outlive the caller's string while it
// waits.
Routine GetRequest(std::string uri) {
  if (uri.empty()) co_return;
  HttpResponse ignored;
  co_await Http::Get(uri, ignored);
}

void OpenUrl(const std::string& url) {
  if (!url.empty()) Host::Current().OpenUrl(url);
}

bool IsHaveInternetConnection() { return Http::IsReachable(); }

bool OrganiseTextViewByLang(bool status, Node& parent) {
  const std::vector<Ref<Node>> texts =
      TransformExtensions::FindObjectsWithTag(parent, AppConstants::TagTranslate);
  if (status) {
    SetFont(texts, AppConstants::FontDefault);
    Log::Info("Changing to default font");
    return false;
  }
  const std::string language = Localization::CurrentLanguage();
  if (language == "Thai") {
    SetFont(texts, AppConstants::FontThai);
    Log::Info("Changing to Thai font");
    return true;
  }
  const bool rightToLeft = std::ranges::count(RightToLeftLanguages, language) > 0;
  for (const Ref<Node>& text : texts) {
    if (rightToLeft) {
      if (const Ref<Label> label = text->Get<Label>()) FixRTLText(*label);
    } else {
      // Undoes the right-to-left setup: a fixer left from an earlier language is disabled, but
      // none is added here.
      if (const Ref<RTLFixControls> fixer = text->Get<RTLFixControls>()) fixer->SetEnabled(false);
      if (const Ref<LocalizedText> localized = text->Get<LocalizedText>()) localized->SetEnabled(true);
    }
  }
  return false;
}

// A label that already has a fixer gets no second one, so this can be repeated at each language
// change.
void FixRTLText(Label& label) { label.Owner().GetOrAdd<RTLFixControls>()->SetEnabled(true); }

void FixRTLText(Label& label, const std::string& text) {
  FixRTLText(label);
  // The call above has made sure that the fixer exists, so the result is used without a check.
  RTLFixControls& fixer = *label.Get<RTLFixControls>();
  fixer.SetInputText(text);
  fixer.FixTextForUI();
}

void FixTextForUI(Label& label, const std::string& translation) {
  if (!translation.empty()) WrapRightToLeft(label, translation);
}

}  // namespace mindloft::UtilityExtensions
