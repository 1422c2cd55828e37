// Posts the game a press of right Shift as an East Asian input method leaves it, with the extended
// bit set. No release follows, as when both Shifts were down. An X key event cannot do that.

#include <windows.h>

int main() {
  HWND game = FindWindowW(nullptr, L"Zapfiro");
  const LPARAM press = MAKELPARAM(/*count=*/1, KF_EXTENDED | 0x36);
  return game != nullptr && PostMessageW(game, WM_KEYDOWN, VK_SHIFT, press) ? 0 : 1;
}
