/*
 * Tracks one toast per run and whether it is showing. `OnCreate` must come first, since it fills
 * both the shared slot and `windowToggle`.
 */
#include "app/ui/tips_panel.h"

#include "engine/ui/label.h"
#include "engine/ui/window.h"

namespace mindloft {

REGISTER(TipsPanel)

TipsPanel& TipsPanel::Instance() { return *PerRun<Ref<TipsPanel>>(); }

bool TipsPanel::IsCreated() { return static_cast<bool>(PerRun<Ref<TipsPanel>>()); }

void TipsPanel::DisPlay(const std::string& text) {
  if (!text.empty()) tips->SetText(text);
  // A toast already showing just changes its text.
  if (!std::exchange(isShow, true)) windowToggle->Open();
}

void TipsPanel::Hide() {
  isShow = false;
  windowToggle->Close();
}

void TipsPanel::OnCreate() {
  PerRun<Ref<TipsPanel>>() = this;
  windowToggle = Get<Window>();
}

}  // namespace mindloft
