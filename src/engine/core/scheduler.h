#pragma once

#include <cstddef>

/// The engine's side of the routines.
namespace mindloft::Scheduler {

/// Resumes the routines whose timed wait is over, in the order they were started.
void ResumeDue();
void ResumeAtEndOfFrame();
/// Frees the routines that have ended or lost their owner.
void Sweep();
/// Frees all of them.
void Clear();
/// How many routines have not yet been freed, for leak checks.
size_t Count();

}  // namespace mindloft::Scheduler
