/*
 * Mutes and unmutes audio sources, keeping the list between the two calls in per-run storage.
 */
#include "services/bridge/sound.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"

namespace mindloft::Zq::Extend::Sound {
namespace {

struct Muted {
  std::vector<Ref<AudioSource>> audioSources;
};

}  // namespace

void SoundMute() {
  for (const Ref<AudioSource>& source : Scene::FindAllOfType<AudioSource>()) {
    // A source that was already muted stays out of the list, so SoundOpen leaves it muted and a
    // repeated SoundMute adds no duplicates.
    if (source->Mute()) continue;
    source->SetMute(true);
    PerRun<Muted>().audioSources.push_back(source);
  }
}

void SoundOpen() {
  // Taking the list empties it, so a second SoundOpen changes nothing.
  for (const Ref<AudioSource>& source : std::exchange(PerRun<Muted>().audioSources, {})) {
    if (source) source->SetMute(false);
  }
}

}  // namespace mindloft::Zq::Extend::Sound
