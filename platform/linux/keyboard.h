// Keys, read from the X events that SDL passes on. SDL's own key events will not do: they take a
// release and a press in one burst for auto-repeat, and leave out the keys that SDL cannot name.
#pragma once

#include <X11/Xlib.h>

#include <array>
#include <vector>

#include "platform/host.h"

namespace host {

class Keyboard {
 public:
  explicit Keyboard(Display* display);

  void Translate(const XEvent& event, std::vector<Event>& burst) const;

 private:
  Event KeyEvent(Event::Kind kind, unsigned keycode, unsigned modifiers) const;

  Display* display_;
  unsigned numLockMask_;
  std::array<int, 256> scanCodes_{};  // indexed by X keycode
};

}  // namespace host
