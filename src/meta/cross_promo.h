#pragma once

#include "engine/render/sprite.h"
#include "meta/map/map_button_click_manager.h"

namespace mindloft {

class Image;
class SpriteRenderer;

/// Holds a promotion's picture.
class CrossPromoControls : public Component {
  COMPONENT(CrossPromoControls, Component)
  FIELDS(image)
  HANDLERS(SetImage, PlayRiddle)

 public:
  void SetImage(Sprite input);
  /// The picture leads nowhere.
  void PlayRiddle() {}

 private:
  Ref<Image> image;
};

/// The sister app's sign on the map. It reports one impression for each installation, and ignores taps.
class NextAppLinkControls : public MapButtonClickManager {
  COMPONENT(NextAppLinkControls, MapButtonClickManager)
  FIELDS(appIconMindloftRiddle, appButton, left, text, right)

 public:
  void OnStart() override;

 private:
  Sprite appIconMindloftRiddle;
  Ref<SpriteRenderer> appButton;
  /// Optional decoration, which is hidden.
  Ref<Node> left, text, right;
};

}  // namespace mindloft
