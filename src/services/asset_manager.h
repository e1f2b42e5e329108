#pragma once

#include <any>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/content/template.h"
#include "engine/core/event.h"

namespace mindloft {

/// Names an asset without loading it. As a field it is the name of a sound effect or the key of a template.
struct AssetReference {
  std::string runtimeKey;
};

void Read(const Data& data, AssetReference& reference, Binder& binder);

/// One load of an asset.
struct AssetLoad {
  bool isDone = false;
  std::any result;
  Event<> completed;
};

/// A load seen as that of a `T`. Copies are cheap.
template <class T>
struct AsyncOperationHandle {
  std::shared_ptr<AssetLoad> load;

  bool IsDone() const { return load->isDone; }
  /// Empty while loading, after a failure, and when the asset is no `T`.
  T Result() const {
    const T* asset = std::any_cast<T>(&load->result);
    return asset ? *asset : T();
  }
  /// Raised once, when the load ends.
  Event<>& Completed() const { return load->completed; }
};

/// Loads each keyed asset once and keeps it for the run.
namespace Duskvane::AssetManagement::AssetManager {

/// Throws `std::invalid_argument` for a reference without a key.
void CheckRuntimeKey(const AssetReference& aRef);

/// True when the asset is loaded already; otherwise its load is started or joined, and ends in a later
/// frame. A failed load counts as loaded, with an empty result. `T` is `AudioClip` or `Template`.
template <class T>
bool TryGetOrLoadObjectAsync(const AssetReference& aRef, AsyncOperationHandle<T>& handle);

/// Raised with the key, before the load's own listeners.
Event<std::string, AssetLoad>& OnAssetLoaded();

}  // namespace Duskvane::AssetManagement::AssetManager
}  // namespace mindloft
