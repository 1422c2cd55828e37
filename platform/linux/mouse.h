// Mouse buttons, read from the X events that SDL passes on. SDL's own button events will not do:
// after a release that went elsewhere, they leave out that button's next press.
#pragma once

#include <X11/Xlib.h>

#include <set>
#include <vector>

#include "platform/host.h"

namespace host {

class Mouse {
 public:
  explicit Mouse(Display* display) : display_(display) {}

  void Translate(const XEvent& event, std::vector<Event>& burst);

  // A release goes elsewhere if the window was hidden since the press, as on a change of workspace.
  // So for as long as a button seems down, this asks the X server whether it still is.
  void ReportMissedReleases(std::vector<Event>& burst);

 private:
  Display* display_;
  std::set<int> down_;
};

}  // namespace host
