/*
 * Turns X button events into Down and Up events, and keeps in down_ the buttons whose release has
 * not been reported. Translate follows the events as they come, and ReportMissedReleases checks
 * what is left in down_ against the X server.
 */
#include "platform/linux/mouse.h"

#include <X11/extensions/XInput2.h>

#include "platform/owned.h"

namespace host {
namespace {

// X sends the wheel as presses of buttons 4 to 7, and those are never held.
bool IsWheel(int button) { return button >= 4 && button <= 7; }

// XQueryPointer would not tell of the side buttons.
bool IsDown(Display* display, int button) {
  int pointer = 0;
  if (!XIGetClientPointer(display, None, &pointer)) return false;
  Window window = None;
  double place = 0;
  XIButtonState buttons{};
  XIModifierState modifiers{};
  XIGroupState group{};
  XIQueryPointer(display, pointer, DefaultRootWindow(display), &window, &window, &place, &place,
                 &place, &place, &buttons, &modifiers, &group);
  const Owned<unsigned char, XFree> mask(buttons.mask);
  // The mask's length is in bytes: 4 of them cover buttons 0 to 31, and a button beyond the mask
  // counts as up.
  return button < buttons.mask_len * 8 && XIMaskIsSet(mask.get(), button) != 0;
}

}  // namespace

void Mouse::Translate(const XEvent& event, std::vector<Event>& burst) {
  if (event.type != ButtonPress && event.type != ButtonRelease) return;
  const auto button = static_cast<int>(event.xbutton.button);
  if (IsWheel(button)) return;
  // Buttons do not repeat, so a press also shows that the last one is over.
  if (down_.erase(button) > 0) burst.push_back({Event::Up, {Control::MouseButton, button}});
  if (event.type == ButtonPress) {
    down_.insert(button);
    burst.push_back({Event::Down, {Control::MouseButton, button}});
  }
}

void Mouse::ReportMissedReleases(std::vector<Event>& burst) {
  // This walks a copy, because erasing from the set being walked would invalidate the loop's
  // iterator.
  for (int button : std::set(down_)) {
    if (IsDown(display_, button)) continue;
    down_.erase(button);
    burst.push_back({Event::Up, {Control::MouseButton, button}});
  }
}

}  // namespace host
