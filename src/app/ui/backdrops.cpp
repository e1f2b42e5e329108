#include "app/device/device.h"
#include "engine/ui/image.h"

namespace mindloft {

/// Shows the splash picture that suits the device.
class SplashControls : public Component {
  COMPONENT(SplashControls, Component)
  Ref<Image> splash;
  Sprite splashIphone, splashIpad;
  FIELDS(splash, splashIphone, splashIpad)

  void OnCreate() override {
    splash->SetSprite(DetectDevice::GetDeviceType() == DeviceType::Phone ? splashIphone : splashIpad);
  }
};
REGISTER(SplashControls)

/// Dresses the dimmed background of a panel.
class BackgroundControls : public Component {
  COMPONENT(BackgroundControls, Component)
  Sprite backgroundSprite;
  Ref<Image> backgroundImage;
  FIELDS(backgroundSprite, backgroundImage)

  void OnCreate() override {
    backgroundImage->SetSprite(backgroundSprite);
    backgroundImage->SetAlpha(0.55f);
  }
};
REGISTER(BackgroundControls)

}  // namespace mindloft
