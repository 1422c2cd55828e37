// The Linux host: an SDL window on X11.

#include "platform/host.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>

#include "platform/linux/icon.h"
#include "platform/linux/keyboard.h"
#include "platform/linux/mouse.h"
#include "platform/linux/text.h"
#include "platform/owned.h"

namespace host {
namespace {

// Holds the lock for as long as it lives, since closing the descriptor frees the abstract name
// bound to it.
struct Socket {
  ~Socket() { close(descriptor); }

  int descriptor = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
};

struct Sdl {
  ~Sdl() { SDL_Quit(); }
};

// Members are destroyed from the last to the first, so the pads, texture, renderer and window are
// gone before SDL_Quit runs.
struct Desktop {
  Sdl sdl;
  Owned<SDL_Window, SDL_DestroyWindow> window;
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
  Owned<SDL_Texture, SDL_DestroyTexture> frame;  // the one last shown
  int connection = -1;                           // to the X server
  std::optional<Keyboard> keyboard;
  std::optional<Mouse> mouse;
  std::map<SDL_JoystickID, Owned<SDL_Joystick, SDL_JoystickClose>> pads;
};

std::optional<Socket> OneCopyLock;
std::optional<Desktop> Open;

bool StartSdl() {
  // Left to choose, SDL would fall back to a driver that runs unseen.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  // After a release that went elsewhere, SDL would keep the pointer from all other windows.
  SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
  // With the sentinel, a poll can stop short of events that have already arrived.
  SDL_SetHint(SDL_HINT_POLL_SENTINEL, "0");
  // No such input method exists, so none is opened. Even "none" would swallow dead keys.
  setenv("XMODIFIERS", "@im=zapfiro-wants-no-input-method", /*replace=*/1);

  if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
  SDL_InitSubSystem(SDL_INIT_JOYSTICK);  // the game can do without
  SDL_StopTextInput();
  // SDL leaves raw X11 events off by default, and Translate takes keys and mouse buttons from
  // nothing else.
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  return true;
}

void Repaint() {
  SDL_RenderCopy(Open->renderer.get(), Open->frame.get(), nullptr, nullptr);
  SDL_RenderPresent(Open->renderer.get());
}

void TranslateWindowEvent(int kind, std::vector<Event>& burst) {
  switch (kind) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: burst.push_back({Event::FocusGained}); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: burst.push_back({Event::FocusLost}); break;
    case SDL_WINDOWEVENT_MINIMIZED: burst.push_back({Event::Minimised}); break;
    case SDL_WINDOWEVENT_RESTORED: burst.push_back({Event::Restored}); break;
    // Adds nothing to the burst, so a wait can end with no event for the game.
    case SDL_WINDOWEVENT_EXPOSED: Repaint(); break;
    default: break;
  }
}

void Translate(const SDL_Event& event, std::vector<Event>& burst) {
  // scanCode stays 0 here, so a pad button reads as no key, yet Input still lets its press end a
  // wait.
  const auto report = [&](bool down, const Control& control) {
    burst.push_back({down ? Event::Down : Event::Up, control});
  };
  switch (event.type) {
    case SDL_QUIT: burst.push_back({Event::Closed}); break;  // also for SIGINT and SIGTERM
    case SDL_WINDOWEVENT: TranslateWindowEvent(event.window.event, burst); break;
    case SDL_SYSWMEVENT:
      Open->keyboard->Translate(event.syswm.msg->msg.x11.event, burst);
      Open->mouse->Translate(event.syswm.msg->msg.x11.event, burst);
      break;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
      report(event.jbutton.state == SDL_PRESSED,
             {Control::PadButton, event.jbutton.button, event.jbutton.which});
      break;
    case SDL_JOYHATMOTION:
      // The whole hat is one control: rolling from up to right reports a second Down, which Input
      // drops because the hat is already held.
      report(event.jhat.value != SDL_HAT_CENTERED,
             {Control::PadHat, event.jhat.hat, event.jhat.which});
      break;
    case SDL_JOYAXISMOTION:
      burst.push_back({.kind = Event::AxisMoved,
                       .control = {Control::PadAxis, event.jaxis.axis, event.jaxis.which},
                       .position = event.jaxis.value});
      break;
    case SDL_JOYDEVICEADDED:
      // Here which is a device index, but in the other pad events it is the instance id, so pads
      // is keyed by that id.
      if (SDL_Joystick* pad = SDL_JoystickOpen(event.jdevice.which)) {
        Open->pads[SDL_JoystickInstanceID(pad)].reset(pad);
      }
      break;
    case SDL_JOYDEVICEREMOVED:
      Open->pads.erase(event.jdevice.which);
      burst.push_back({Event::PadRemoved, {.pad = event.jdevice.which}});
      break;
    default: break;
  }
}

}  // namespace

const char* const DisplayRemedy = "Start it from an X11 or XWayland desktop, with DISPLAY set.";

// The lock is a name in the abstract socket namespace, which needs no file and leaves none.
bool TakeOneCopyLock() {
  sockaddr_un address = {.sun_family = AF_UNIX};
  // The first byte of sun_path stays zero, which marks an abstract name. The user id in the name
  // lets each user run a copy.
  std::snprintf(address.sun_path + 1, sizeof address.sun_path - 1, "zapfiro-%u", getuid());
  const int descriptor = OneCopyLock.emplace().descriptor;
  // Only a name in use refuses the start. Any other failure, such as a socket that was never made
  // (descriptor -1, EBADF), lets the game run unlocked.
  return bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 ||
         errno != EADDRINUSE;
}

bool OpenWindow(const std::string& caption, int iconResource) {
  Desktop& desktop = Open.emplace();
  if (!StartSdl()) return false;

  // Hidden at first, because making a renderer may destroy the window and make it again.
  desktop.window.reset(SDL_CreateWindow(ToUtf8(caption).c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, ScreenWidth, ScreenHeight,
                                        SDL_WINDOW_HIDDEN));
  SDL_Window* window = desktop.window.get();
  desktop.renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC));
  desktop.frame.reset(SDL_CreateTexture(desktop.renderer.get(), SDL_PIXELFORMAT_XRGB8888,
                                        SDL_TEXTUREACCESS_STREAMING, ScreenWidth, ScreenHeight));
  SDL_SysWMinfo system;
  SDL_VERSION(&system.version);
  // A null window or renderer makes the calls after it fail too, so testing frame covers all
  // three.
  if (!desktop.frame || !SDL_GetWindowWMInfo(window, &system)) return false;

  desktop.connection = ConnectionNumber(system.info.x11.display);
  desktop.keyboard.emplace(system.info.x11.display);
  desktop.mouse.emplace(system.info.x11.display);
  SetIcon(window, iconResource);
  SDL_ShowWindow(window);
  // A new texture's pixels are undefined, so an exposure before the first real frame needs this
  // black one.
  ShowFrame({});
  return true;
}

// The lock goes last, so that no second copy starts while this one still has its window.
void CloseAll() {
  CloseFonts();
  Open.reset();
  OneCopyLock.reset();
}

std::vector<Event> NextBurst(Timeout timeout) {
  if (!Open->pads.empty()) {
    // SDL's own wait would now wake every millisecond, and see keys only then.
    pollfd connection = {.fd = Open->connection, .events = POLLIN};
    // No limit or 250 ms becomes 16 here, and 5 ms stays 5.
    const auto waitMs = static_cast<int>(UntilNextPadPoll(timeout).count());
    // Events that SDL has already queued no longer show on the connection, so look there first; a
    // null argument removes nothing.
    if (!SDL_PollEvent(nullptr)) poll(&connection, 1, waitMs);
    timeout = std::chrono::milliseconds(0);
  }
  std::vector<Event> burst;
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, timeout ? static_cast<int>(timeout->count()) : -1)) {
    // Goes ahead of the batch, because Input ignores a Down for a button it still counts as held.
    Open->mouse->ReportMissedReleases(burst);
    do {
      Translate(event, burst);
    } while (SDL_PollEvent(&event));
  }
  return burst;
}

void ShowFrame(std::span<const TextLine> lines) {
  SDL_Surface* canvas = nullptr;
  if (SDL_LockTextureToSurface(Open->frame.get(), nullptr, &canvas) != 0) return;
  // Locking does not bring back the old pixels, so all of them must be written.
  SDL_FillRect(canvas, nullptr, 0);
  for (const TextLine& line : lines) DrawLine(line, canvas);
  SDL_UnlockTexture(Open->frame.get());
  Repaint();
}

int RefreshRate() {
  SDL_DisplayMode mode;
  // Looked up on each call, so the pace follows the window to another display. FrameSpacing takes
  // a 0 as unknown and uses 60.
  const int display = SDL_GetWindowDisplayIndex(Open->window.get());
  return SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
}

bool RenameOver(const char* from, const char* to) { return std::rename(from, to) == 0; }

std::chrono::microseconds Now() {
  using namespace std::chrono;
  timespec now{};
  // Unlike CLOCK_MONOTONIC it counts time spent suspended, so a run goes on ageing while the
  // machine sleeps.
  clock_gettime(CLOCK_BOOTTIME, &now);
  return seconds(now.tv_sec) + duration_cast<microseconds>(nanoseconds(now.tv_nsec));
}

}  // namespace host
