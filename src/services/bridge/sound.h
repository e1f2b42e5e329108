#pragma once

/// Silences the game for an advertisement.
namespace mindloft::Zq::Extend::Sound {

/// Mutes every source that is not muted, and remembers it until `SoundOpen`.
void SoundMute();
/// Unmutes exactly the remembered sources.
void SoundOpen();

}  // namespace mindloft::Zq::Extend::Sound
