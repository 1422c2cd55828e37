/*
 * Feeds the host's event bursts into one window state and one Input, from which the game's waits
 * and key reads are answered. Every wait goes through AwaitEvents, which keeps the caller while
 * the window is open but inactive, so a deadline can be overrun. Before StartEvents and after
 * closing, waits end at once and key reads repeat the last snapshot.
 */
#include "platform/events.h"

#include <algorithm>

#include "platform/host.h"
#include "platform/input.h"
#include "platform/platform.h"

using namespace std::chrono_literals;

namespace platform {
namespace {

constexpr host::Timeout NoTimeout;
constexpr std::chrono::milliseconds FocusClickLag = 250ms;

struct WindowState {
  bool open = false;
  bool focused = false;
  bool minimised = false;
  std::chrono::microseconds focusedAt = 0us;
  Input input;
  KeyArray lastRead{};

  bool Active() const { return focused && !minimised; }
} Window;

// A window manager gives the focus first, and passes on the click that asked for it afterwards.
bool IsFocusClick(const host::Event& event) {
  return event.control.kind == host::Control::MouseButton &&
         host::Now() - Window.focusedAt < FocusClickLag;
}

void HandleBurst(host::Timeout timeout) {
  // The keys that bring the window back arrive with the focus, and are no answer.
  bool listening = Window.Active();
  for (const host::Event& event : host::NextBurst(timeout)) {
    switch (event.kind) {
      case host::Event::FocusGained:
        Window.focused = true;
        Window.focusedAt = host::Now();
        break;
      case host::Event::FocusLost: Window.focused = false; break;
      case host::Event::Minimised: Window.minimised = true; break;
      case host::Event::Restored: Window.minimised = false; break;
      case host::Event::Closed: Window.open = false; break;
      default: break;
    }
    // Once the window is seen inactive, the rest of the burst makes no presses, even if the focus
    // comes back within it.
    listening = listening && Window.Active();
    Window.input.Handle(event, listening && !IsFocusClick(event));
  }
}

// Only the first burst keeps to the timeout; an inactive window then blocks until it is active or
// closed.
bool AwaitEvents(host::Timeout timeout) {
  if (Window.open) HandleBurst(timeout);
  while (Window.open && !Window.Active()) HandleBurst(NoTimeout);
  return Window.open;
}

}  // namespace

void StartEvents() { Window = {.open = true}; }

void StopEvents() { Window.open = false; }

bool WindowIsOpen() { return Window.open; }

bool HandleEvents() { return AwaitEvents(0ms); }

bool HandleEventsUntil(std::chrono::microseconds deadline) {
  using std::chrono::milliseconds;
  // Rounded up: a last 0.4 ms rounded down would give a zero timeout and a busy loop.
  while (AwaitEvents(std::max(0ms, std::chrono::ceil<milliseconds>(deadline - host::Now())))) {
    if (host::Now() >= deadline) return true;
  }
  return false;
}

}  // namespace platform

using namespace platform;

int ProcessMessage() { return HandleEvents() ? 0 : -1; }

int ReadAllKeys(KeyArray& keys) {
  if (HandleEvents()) Window.lastRead = Window.input.Read();
  keys = Window.lastRead;
  return 0;
}

int WaitKeyPress() {
  HandleEvents();  // what has arrived so far was pressed before the wait
  Window.input.BeginWait();
  while (AwaitEvents(NoTimeout)) {
    if (!Window.input.Waiting()) return Window.input.LowestKey();
  }
  return 0;
}

int WaitMillis(int milliseconds) {
  HandleEventsUntil(host::Now() + milliseconds * 1ms);
  return 0;
}

// Passes the largest int after about 24.8 days of uptime and turns negative.
int GetMillis(int /*ignored*/) { return static_cast<int>(host::Now() / 1ms); }
