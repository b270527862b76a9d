#pragma once

namespace Engine::Lateness {

/// For the check that a run on the virtual clock keeps its course however slow the machine: once switched on, every job
/// that runs beside the main thread (a file written in the background, a page read ahead, a background job, a request
/// and the local server's answer to it) first sleeps a random real while of up to `mostMilliseconds`. 0 switches it
/// off, as it is at the start.
void SwitchOn(int mostMilliseconds);

/// Called at the start of such a job, on its own thread.
void Delay();

}  // namespace Engine::Lateness
