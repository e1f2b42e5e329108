/*
 * Lays out a panel's texts at creation and, while the panel is enabled, at each language change,
 * handing the flag from one layout to the next.
 */
#include "app/ui/base_controls.h"

#include "app/util/utility_extensions.h"
#include "engine/localization/localization.h"

namespace mindloft {

REGISTER(BaseControls)

void BaseControls::CheckLanguage() {
  IsThaiFontEnabled = UtilityExtensions::OrganiseTextViewByLang(IsThaiFontEnabled, Owner());
}

void BaseControls::OnCreate() { CheckLanguage(); }

void BaseControls::OnEnable() { Localization::LanguageChanged().Add(this, &BaseControls::CheckLanguage); }

// Undoes the subscription that `OnEnable` made.
void BaseControls::OnDisable() { Localization::LanguageChanged().Remove(this); }

}  // namespace mindloft
