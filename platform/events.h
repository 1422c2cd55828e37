// The window's events, and holding the game while the window is inactive.
#pragma once

#include <chrono>

namespace platform {

// The window is open from StartEvents to StopEvents, unless the player closes it sooner.
void StartEvents();
void StopEvents();
bool WindowIsOpen();

// Handles the events that have arrived, and holds the caller for as long as the window is inactive.
// Returns whether the window is still open.
bool HandleEvents();

// Does the same until host::Now() reaches the deadline.
bool HandleEventsUntil(std::chrono::microseconds deadline);

}  // namespace platform
