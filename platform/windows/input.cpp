#include "platform/windows/input.h"

#include <algorithm>
#include <map>

namespace host {
namespace {

constexpr int Extended = 0x80;
constexpr int FirstWithoutScanCode = 0x100;
constexpr int VendorKey = 0xFF;  // the virtual key of a laptop's Fn and its like

struct VirtualKey {
  int virtualKey;
  int scanCode;
};

// Keys whose messages carry another key's scan code.
constexpr VirtualKey Misnumbered[] = {
    {VK_NUMLOCK, 0x45},   {VK_PAUSE, 0xC5},        {VK_KANA, KeyKana},
    {VK_KANJI, KeyKanji}, {VK_OEM_AUTO, KeyKanji}, {VK_OEM_ENLW, KeyKanji},
};

// The virtual key of each key that has been reported down, by the number of its control.
std::map<int, int> DownKeys;

// Returns the scan code as the message has it, or 0. Keys that a program sends may come without.
int PositionOf(int virtualKey, WORD flags) {
  int code = LOBYTE(flags);
  // Neither Shift is an extended key, though an East Asian input method marks the right one so.
  bool extended = (flags & KF_EXTENDED) != 0 && virtualKey != VK_SHIFT;
  if (code == 0) {
    code = LOBYTE(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
    extended = extended || (virtualKey >= VK_LEFT && virtualKey <= VK_DOWN);
  }
  return code != 0 && extended ? code | Extended : code;
}

int ScanCodeOf(int virtualKey, int position) {
  for (const VirtualKey& key : Misnumbered) {
    if (key.virtualKey == virtualKey) return key.scanCode;
  }
  return position;
}

void TranslateKey(int virtualKey, WORD flags, std::vector<Event>& burst) {
  const int position = PositionOf(virtualKey, flags);
  const int number = position != 0 ? position : FirstWithoutScanCode + virtualKey;
  const auto report = [&](Event::Kind kind) {
    burst.push_back({.kind = kind,
                     .control = {Control::Key, number},
                     .scanCode = ScanCodeOf(virtualKey, position),
                     .numLock = (GetKeyState(VK_NUMLOCK) & 1) != 0});
  };
  if ((flags & KF_UP) == 0) {
    const bool repeats = (flags & KF_REPEAT) != 0;
    if (!repeats) report(Event::Up);  // the last press is over, even if its release was missed
    report(repeats ? Event::FoundDown : Event::Down);
    DownKeys[number] = virtualKey;
    if (virtualKey == VendorKey) report(Event::Up);  // it may never send its release
  } else {
    if (virtualKey == VK_SNAPSHOT) report(Event::Down);  // Print Screen sends only its release
    report(Event::Up);
    DownKeys.erase(number);
  }
}

// The system may keep a key's release to itself: in its own shortcuts, or when both Shifts were
// down. Its key state still tells.
void ReportMissedReleases(std::vector<Event>& burst) {
  for (const auto& [number, virtualKey] : std::map(DownKeys)) {
    if (GetKeyState(virtualKey) < 0) continue;
    DownKeys.erase(number);
    burst.push_back({Event::Up, {Control::Key, number}});
  }
}

// Returns the button that the message is a press of, or 0.
int PressedButton(UINT message, WPARAM wParam) {
  switch (message) {
    case WM_LBUTTONDOWN: return MK_LBUTTON;
    case WM_RBUTTONDOWN: return MK_RBUTTON;
    case WM_MBUTTONDOWN: return MK_MBUTTON;
    case WM_XBUTTONDOWN: return GET_XBUTTON_WPARAM(wParam) == XBUTTON1 ? MK_XBUTTON1 : MK_XBUTTON2;
    default: return 0;
  }
}

// Each button message tells the state of all the buttons. That is good for releases only: Wine goes
// on calling a button down whose release went elsewhere.
void TranslateMouse(int pressed, WORD state, std::vector<Event>& burst) {
  for (int button : {MK_LBUTTON, MK_RBUTTON, MK_MBUTTON, MK_XBUTTON1, MK_XBUTTON2}) {
    if ((state & button) == 0) burst.push_back({Event::Up, {Control::MouseButton, button}});
  }
  if (pressed != 0) burst.push_back({Event::Down, {Control::MouseButton, pressed}});
}

void TranslatePad(int pad, const XINPUT_GAMEPAD& state, std::vector<Event>& burst) {
  ReportMissedReleases(burst);
  for (int button = 0; button < 16; ++button) {  // the directional pad is among them
    const bool down = (state.wButtons >> button & 1) != 0;
    burst.push_back({down ? Event::Down : Event::Up, {Control::PadButton, button, pad}});
  }
  int axis = 0;
  for (int position : {state.sThumbLX, state.sThumbLY}) {
    burst.push_back({.kind = Event::AxisMoved,
                     .control = {Control::PadAxis, axis++, pad},
                     .position = position});
  }
}

}  // namespace

bool TranslateInput(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                    std::vector<Event>& burst) {
  switch (message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
      ReportMissedReleases(burst);
      TranslateKey(LOWORD(wParam), HIWORD(lParam), burst);
      return true;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_XBUTTONDOWN:
    case WM_XBUTTONUP:
      ReportMissedReleases(burst);
      TranslateMouse(PressedButton(message, wParam), GET_KEYSTATE_WPARAM(wParam), burst);
      // The capture brings us the release even when it happens outside the window.
      if ((GET_KEYSTATE_WPARAM(wParam) & ~(MK_SHIFT | MK_CONTROL)) != 0) {
        SetCapture(window);
      } else {
        ReleaseCapture();
      }
      return true;
    case WM_CAPTURECHANGED:
      if (GetCapture() != window) TranslateMouse(/*pressed=*/0, /*state=*/0, burst);
      return true;
    default: return false;
  }
}

void Pads::Poll(std::vector<Event>& burst) {
  for (int pad = 0; pad < XUSER_MAX_COUNT; ++pad) {
    if (!lastPacket_[pad] && !lookForNew_) continue;
    XINPUT_STATE state{};
    if (XInputGetState(pad, &state) == ERROR_SUCCESS) {
      if (lastPacket_[pad] != state.dwPacketNumber) TranslatePad(pad, state.Gamepad, burst);
      lastPacket_[pad] = state.dwPacketNumber;
    } else if (lastPacket_[pad]) {
      burst.push_back({Event::PadRemoved, {.pad = pad}});
      lastPacket_[pad].reset();
    }
  }
  lookForNew_ = false;
}

bool Pads::AnyPluggedIn() const {
  return std::any_of(lastPacket_.begin(), lastPacket_.end(),
                     [](auto packet) { return packet.has_value(); });
}

}  // namespace host
