// Keys and mouse buttons from window messages, and pads from XInput.
#pragma once

#include <windows.h>
#include <xinput.h>

#include <array>
#include <optional>
#include <vector>

#include "platform/host.h"

namespace host {

// Returns whether it was a key or mouse-button message.
bool TranslateInput(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                    std::vector<Event>& burst);

class Pads {
 public:
  // Asking an empty slot takes milliseconds, so only the Poll after this does that.
  void LookForNew() { lookForNew_ = true; }

  // Reports the whole state of each pad that has changed.
  void Poll(std::vector<Event>& burst);

  bool AnyPluggedIn() const;

 private:
  std::array<std::optional<DWORD>, XUSER_MAX_COUNT> lastPacket_;  // none for an empty slot
  bool lookForNew_ = true;
};

}  // namespace host
