// The Windows host: a Win32 window, drawn with GDI.

#include "platform/host.h"

#include <windows.h>

#include <dwmapi.h>
#include <imm.h>
#include <lmcons.h>
#include <mmsystem.h>

#include <utility>

#include "platform/owned.h"
#include "platform/windows/input.h"
#include "platform/windows/text.h"

namespace host {
namespace {

constexpr const wchar_t* WindowClass = L"Zapfiro";
constexpr DWORD WindowStyle = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr UINT_PTR NewPadTimer = 1;
constexpr UINT NewPadDelayMs = 1000;  // XInput knows a pad a little later than the system does

// Waits that are good to a millisecond, and no screen saver.
struct SystemSettings {
  SystemSettings() {
    timeBeginPeriod(1);
    SetThreadExecutionState(ES_CONTINUOUS | ES_DISPLAY_REQUIRED);
  }
  ~SystemSettings() {
    SetThreadExecutionState(ES_CONTINUOUS);
    timeEndPeriod(1);
  }
};

struct Desktop {
  SystemSettings settings;
  Pads pads;
  std::vector<Event> burst;
  Owned<HBITMAP__, DeleteObject> frame;  // the one last shown
  Owned<HDC__, DeleteDC> canvas;         // draws on `frame`
  Owned<HWND__, DestroyWindow> window;
};

Owned<void, CloseHandle> OneCopyLock;
std::optional<Desktop> Open;

void Repaint(HWND window) {
  HDC screen = GetDC(window);
  BitBlt(screen, 0, 0, ScreenWidth, ScreenHeight, Open->canvas.get(), 0, 0, SRCCOPY);
  ReleaseDC(window, screen);
}

LRESULT CALLBACK HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  std::vector<Event>& burst = Open->burst;
  // Given Alt or F10, the system would open its menu. It gets Alt+F4 alone, to close the window.
  const bool altF4 = message == WM_SYSKEYDOWN && wParam == VK_F4;
  if (!altF4 && TranslateInput(window, message, wParam, lParam, burst)) return 0;

  switch (message) {
    case WM_CLOSE: burst.push_back({Event::Closed}); return 0;
    // Dragging the window or opening its menu takes the keyboard away, as another window does.
    case WM_KILLFOCUS:
    case WM_ENTERSIZEMOVE:
    case WM_ENTERMENULOOP: burst.push_back({Event::FocusLost}); break;
    case WM_SETFOCUS:
    case WM_EXITSIZEMOVE:
    case WM_EXITMENULOOP:
      if (GetFocus() == window) burst.push_back({Event::FocusGained});
      break;
    case WM_SIZE:
      burst.push_back({wParam == SIZE_MINIMIZED ? Event::Minimised : Event::Restored});
      break;
    case WM_PAINT: Repaint(window); break;
    case WM_DEVICECHANGE: SetTimer(window, NewPadTimer, NewPadDelayMs, nullptr); break;
    case WM_TIMER:
      KillTimer(window, NewPadTimer);
      Open->pads.LookForNew();
      break;
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == SC_SCREENSAVE) return 0;
      break;
    default: break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

HWND CreateCentredWindow(const std::string& caption, int iconResource) {
  HINSTANCE program = GetModuleHandleW(nullptr);
  const WNDCLASSW windowClass = {.lpfnWndProc = HandleMessage,
                                 .hInstance = program,
                                 .hIcon = LoadIconW(program, MAKEINTRESOURCEW(iconResource)),
                                 .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                 .lpszClassName = WindowClass};
  RegisterClassW(&windowClass);

  RECT outline = {0, 0, ScreenWidth, ScreenHeight};
  AdjustWindowRect(&outline, WindowStyle, /*menu=*/FALSE);
  const int width = outline.right - outline.left;
  const int height = outline.bottom - outline.top;
  return CreateWindowW(WindowClass, ToUtf16(caption).c_str(), WindowStyle,
                       (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                       (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height, nullptr,
                       nullptr, program, nullptr);
}

HBITMAP CreateFrameBitmap() {
  const BITMAPINFO format = {{.biSize = sizeof(BITMAPINFOHEADER),
                              .biWidth = ScreenWidth,
                              .biHeight = ScreenHeight,
                              .biPlanes = 1,
                              .biBitCount = 32}};
  void* pixels = nullptr;
  return CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &pixels, nullptr, 0);
}

void CollectEvents() {
  for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) DispatchMessageW(&message);
  Open->pads.Poll(Open->burst);
}

}  // namespace

const char* const DisplayRemedy = "Start it from a desktop.";

// Global and named after the user, so that it also holds between that user's log-ons.
bool TakeOneCopyLock() {
  wchar_t user[UNLEN + 1] = L"";
  DWORD size = UNLEN + 1;
  GetUserNameW(user, &size);
  const std::wstring name = std::wstring(L"Global\\Zapfiro-") + user;
  OneCopyLock.reset(CreateMutexW(nullptr, FALSE, name.c_str()));
  // Access is denied when the other copy runs as administrator.
  return GetLastError() != ERROR_ALREADY_EXISTS && GetLastError() != ERROR_ACCESS_DENIED;
}

bool OpenWindow(const std::string& caption, int iconResource) {
  SetProcessDPIAware();  // or the system would stretch and smooth the picture
  ImmDisableIME(/*thread=*/0);

  Desktop& desktop = Open.emplace();
  desktop.frame.reset(CreateFrameBitmap());
  desktop.canvas.reset(CreateCompatibleDC(nullptr));
  if (SelectObject(desktop.canvas.get(), desktop.frame.get()) == nullptr) return false;
  desktop.window.reset(CreateCentredWindow(caption, iconResource));
  if (!desktop.window) return false;

  // ShowWindow would obey the show state that the program was started with.
  SetWindowPos(desktop.window.get(), HWND_TOP, 0, 0, 0, 0,
               SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE);
  ShowFrame({});
  return true;
}

void CloseAll() {
  CloseFonts();
  if (Open) Open->window.reset();  // first, because its last messages need the rest
  Open.reset();
  OneCopyLock.reset();
}

std::vector<Event> NextBurst(Timeout timeout) {
  CollectEvents();
  if (Open->pads.AnyPluggedIn()) timeout = UntilNextPadPoll(timeout);
  const DWORD waitMs = timeout ? static_cast<DWORD>(timeout->count()) : INFINITE;
  if (Open->burst.empty() && waitMs > 0) {
    MsgWaitForMultipleObjectsEx(0, nullptr, waitMs, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    CollectEvents();
  }
  return std::exchange(Open->burst, {});
}

void ShowFrame(std::span<const TextLine> lines) {
  PatBlt(Open->canvas.get(), 0, 0, ScreenWidth, ScreenHeight, BLACKNESS);
  for (const TextLine& line : lines) DrawLine(line, Open->canvas.get());
  // The compositor shows at its next blank what it has by then. Waiting first would cost a frame.
  Repaint(Open->window.get());
  GdiFlush();
  DwmFlush();
}

int RefreshRate() {
  DWM_TIMING_INFO timing = {.cbSize = sizeof timing};
  const bool known = SUCCEEDED(DwmGetCompositionTimingInfo(nullptr, &timing)) &&
                     timing.rateRefresh.uiDenominator != 0;
  return known ? static_cast<int>(timing.rateRefresh.uiNumerator / timing.rateRefresh.uiDenominator)
               : 0;
}

bool RenameOver(const char* from, const char* to) {
  return MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING) != FALSE;
}

std::chrono::microseconds Now() {
  using namespace std::chrono;
  LARGE_INTEGER ticks;
  LARGE_INTEGER perSecond;
  QueryPerformanceCounter(&ticks);
  QueryPerformanceFrequency(&perSecond);
  return seconds(ticks.QuadPart / perSecond.QuadPart) +
         microseconds(seconds(ticks.QuadPart % perSecond.QuadPart)) / perSecond.QuadPart;
}

}  // namespace host
