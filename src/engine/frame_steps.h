#pragma once

#include <span>

#include "engine/engine.h"

/// What each module of the engine does for a frame. Only `Engine` calls these, and it alone knows the order.
namespace mindloft::FrameSteps {

/// Turns raw input into fingers, pointer events, keys and sensor readings.
void ProcessInput(std::span<const InputEvent> events);
void CancelTouches();
/// Fits the canvases to the screen and lets layout groups place their children.
void LayOut();
/// Advances both kinds of physics by `Time::FixedDelta`, then reports contacts.
void StepPhysics();
/// Moves playing sources on in time, whether or not anyone listens.
void AdvanceAudio(float seconds);
void MixAudio(std::span<float> samples);
void Draw(Viewport viewport);
void DrawDetached(const Node& canvas, Viewport viewport);
/// Writes changed preferences once they have waited long enough.
void FlushPreferences();

}  // namespace mindloft::FrameSteps
