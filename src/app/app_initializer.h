#pragma once

#include "app/mono_singleton.h"

namespace mindloft {

/// Stands in the first scene: brings up the data and the services, then asks for the main scene.
class AppInitializer : public MonoSingleton<AppInitializer> {
  COMPONENT(AppInitializer, MonoSingleton<AppInitializer>)

 public:
  void InitializeGame();
  Routine C_EnterGameWhenReady();

  void OnStart() override;
};

}  // namespace mindloft
