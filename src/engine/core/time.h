#pragma once

namespace mindloft::Time {

/// Seconds of game time between two physics steps.
inline constexpr float FixedDelta = 0.02f;

/// Seconds of game time that this frame covers; `FixedDelta` during a fixed update.
float Delta();
float UnscaledDelta();
/// Seconds of game time since the launch.
double Now();
double UnscaledNow();
long FrameCount();
/// Game seconds per real second.
float Scale();
void SetScale(float scale);

}  // namespace mindloft::Time
