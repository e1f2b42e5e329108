/*
 * Loads sound effects and templates by key, with one load shared by everyone who asks for that key
 * during a run. The first request puts an entry into the cache and starts a detached coroutine;
 * later ones get the same entry. The coroutine stores the result, marks the load done and only
 * then tells the listeners.
 */
#include "services/asset_manager.h"

#include "engine/content/binder.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/routine.h"

namespace mindloft {

void Read(const Data& data, AssetReference& reference, Binder& binder) {
  const std::string& key = reference.runtimeKey = data.Text();
  if (binder.IsChecking() && !AudioClip::Effect(key) && !Content::HasTemplate(key)) {
    data.Fail("unknown sound or template '" + key + "'");
  }
}

namespace Duskvane::AssetManagement::AssetManager {
namespace {

constexpr std::string_view _baseErr = "<color=#ffa500>AssetManager Error:</color> ";

struct Cache {
  /// Loads in progress and finished ones, by key.
  std::unordered_map<std::string, std::shared_ptr<AssetLoad>> loads;
  Event<std::string, AssetLoad> onAssetLoaded;
};

AudioClip LoadNow(std::type_identity<AudioClip>, const std::string& key) { return AudioClip::Effect(key); }

Template LoadNow(std::type_identity<Template>, const std::string& key) {
  return Content::HasTemplate(key) ? Template::Load(key) : Template();
}

template <class T>
Routine C_Load(std::string key, std::shared_ptr<AssetLoad> load) {
  // Waits even if the asset is at hand, so that the requester has its handle and can add a
  // listener before completion is raised.
  co_await NextFrame();
  Guarded([&] { load->result = LoadNow(std::type_identity<T>(), key); });
  load->isDone = true;
  OnAssetLoaded()(key, *load);
  // Listeners often hold the handle, and through it this list.
  std::exchange(load->completed, {})();
}

}  // namespace

void CheckRuntimeKey(const AssetReference& aRef) {
  if (!aRef.runtimeKey.empty()) return;
  throw std::invalid_argument(
      fmt::format("{}{} is not valid for '{}'.", _baseErr, "RuntimeKey", aRef.runtimeKey));
}

template <class T>
bool TryGetOrLoadObjectAsync(const AssetReference& aRef, AsyncOperationHandle<T>& handle) {
  CheckRuntimeKey(aRef);
  // A reference into the map, so the assignment below also fills the cache. The first request's
  // type decides how the key is loaded.
  std::shared_ptr<AssetLoad>& load = PerRun<Cache>().loads[aRef.runtimeKey];
  if (!load) {
    load = std::make_shared<AssetLoad>();
    RunDetached(C_Load<T>(aRef.runtimeKey, load));
  }
  handle = {load};
  return handle.IsDone();
}

// The template's body is visible only here, so both supported types are instantiated explicitly;
// another type would not link.
template bool TryGetOrLoadObjectAsync(const AssetReference&, AsyncOperationHandle<AudioClip>&);
template bool TryGetOrLoadObjectAsync(const AssetReference&, AsyncOperationHandle<Template>&);

Event<std::string, AssetLoad>& OnAssetLoaded() { return PerRun<Cache>().onAssetLoaded; }

}  // namespace Duskvane::AssetManagement::AssetManager
}  // namespace mindloft
