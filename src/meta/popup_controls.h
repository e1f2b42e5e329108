#pragma once

#include <string>

#include "app/ui/base_controls.h"
#include "engine/render/sprite.h"

namespace mindloft {

class Image;
class Label;
class Window;

/// A message popup: a text or a picture, never both. Its template deactivates it to close it.
class PopupControls : public BaseControls {
  COMPONENT(PopupControls, BaseControls)
  FIELDS(text, image)

 public:
  void SetText(const std::string& input);
  void SetImage(Sprite input);

 private:
  Ref<Label> text;
  Ref<Image> image;
};

/// Asks whether advertisements may be personalised, and releases itself on the answer.
class AdConsentControls : public Component {
  COMPONENT(AdConsentControls, Component)
  FIELDS(popupPanel)
  HANDLERS(EnableAdConsent, DisableAdConsent)

 public:
  void EnableAdConsent() { Answer(true); }
  void DisableAdConsent() { Answer(false); }

  void OnStart() override;

 private:
  void Answer(bool consent);

  Ref<Window> popupPanel;
};

/// Asks for a rating in the store, and releases itself on the answer.
class RatePanelControls : public BaseControls {
  COMPONENT(RatePanelControls, BaseControls)
  FIELDS(popupPanel)
  HANDLERS(RateUs, NotNow, ClosePanel)

 public:
  /// Opens this game's page in the store.
  static void OpenStorePage();

  void RateUs();
  void NotNow() { ClosePanel(); }
  void ClosePanel();

  void OnStart() override;

 private:
  Ref<Window> popupPanel;
};

}  // namespace mindloft
