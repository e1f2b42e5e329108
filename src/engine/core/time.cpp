/*
 * Reads and sets the run's one `FrameClock`, made on first access. A new scale counts from the
 * next `Advance`; the present delta stays as it is.
 */
#include "engine/core/time.h"

#include "engine/core/frame_clock.h"
#include "engine/core/per_run.h"

namespace mindloft::Time {

float Delta() { return PerRun<FrameClock>().delta; }
float UnscaledDelta() { return PerRun<FrameClock>().unscaledDelta; }
double Now() { return PerRun<FrameClock>().now; }
double UnscaledNow() { return PerRun<FrameClock>().unscaledNow; }
long FrameCount() { return PerRun<FrameClock>().frames; }
float Scale() { return PerRun<FrameClock>().scale; }
void SetScale(float scale) { PerRun<FrameClock>().scale = scale; }

}  // namespace mindloft::Time
