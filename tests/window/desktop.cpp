/*
 * Starts a private Xvfb server, connects to it, and then starts Openbox on it. The server has to
 * come first, because its display number goes into the connection's name and into the DISPLAY
 * setting for other programs. Keys and buttons go in through XTest, wishes about windows go to the
 * window manager as client messages, and properties and pixels are read back. XSync makes sure
 * that the server has processed a request, but not that a program has handled the event; Ping
 * waits for that. Waits go through Await, which throws when time runs out.
 */
#include "tests/window/desktop.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <array>
#include <stdexcept>

struct Desktop::Connection {
  explicit Connection(const std::string& name) : display(XOpenDisplay(name.c_str())) {
    if (display == nullptr) throw std::runtime_error("cannot reach Xvfb at " + name);
    root = DefaultRootWindow(display);
  }
  ~Connection() { XCloseDisplay(display); }

  long Name(const char* name) const { return static_cast<long>(XInternAtom(display, name, False)); }

  // Reads a property of 32-bit items, which Xlib hands over as longs even where a long has 64
  // bits. A property that is absent or has another format gives an empty vector. The limit of 4096
  // counts 32-bit units, and an icon of 32 by 32 needs 2 + 1024 of them.
  std::vector<unsigned long> Property(Window window, const char* name) const {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long rest = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display, window, Name(name), 0, 4096, False, AnyPropertyType, &type, &format,
                       &count, &rest, &data);
    const auto* items = reinterpret_cast<unsigned long*>(data);
    std::vector<unsigned long> values(items, items + (format == 32 ? count : 0));
    XFree(data);
    return values;
  }

  bool IsVisible(Window window) const {
    XWindowAttributes attributes{};
    // IsViewable also requires every ancestor to be mapped, so a window inside an unmapped frame
    // does not count as visible.
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
  }

  bool IsActive(Window window) const {
    return Property(root, "_NET_ACTIVE_WINDOW") == std::vector{window} && IsVisible(window);
  }

  // Sends a message about `window` to its program, or to the window manager if `to` is the root.
  void Send(Window to, Window window, const char* type, const std::array<long, 3>& data) const {
    XEvent event = {.xclient = {.type = ClientMessage, .window = window, .format = 32}};
    event.xclient.message_type = Name(type);
    std::copy(data.begin(), data.end(), event.xclient.data.l);
    // The window manager selects these events on the root, so the mask is what gets the message to
    // it. With an empty mask the server sends the event to the client that created the window.
    const long mask = to == root ? SubstructureRedirectMask | SubstructureNotifyMask : NoEventMask;
    XSendEvent(display, to, False, mask, &event);
    XSync(display, False);
  }

  Display* display;
  Window root;
  Window cover = None;
  long pingsSent = 0;
};

namespace {

constexpr const char* OpenboxSettings = SETTINGS_FOLDER "/openbox.xml";
constexpr long AsTheUser = 2;

}  // namespace

// Without backing store, only the game itself can repaint its window.
Desktop::Desktop()
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-bs", "-noreset"}) {
  // The newline shows that the whole number has been written. Without the check for an early end,
  // a server that fails to start would use up the whole wait and its own error would not be
  // reported.
  Await("Xvfb", [&] { return server_.Read("stdout").ends_with('\n') || server_.HasEnded(); });
  if (server_.HasEnded()) throw std::runtime_error(server_.Read("stderr"));
  // Going through a number drops the newline: "7\n" becomes "7", the name ":7" and the setting
  // "DISPLAY=:7".
  const std::string number = std::to_string(std::stoi(server_.Read("stdout")));
  const std::string name = ":" + number;
  setting_ = "DISPLAY=" + name;
  x_ = std::make_unique<Connection>(name);
  // Windows come and go while they are being asked about.
  XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  XSelectInput(x_->display, x_->root, SubstructureNotifyMask);  // where pings come back

  windowManager_.emplace(
      Strings{"openbox", "--config-file", OpenboxSettings, "--startup", "echo ready"},
      Strings{setting_});
  Await("openbox", [&] { return windowManager_->Read("stdout").ends_with("ready\n"); });
}

// Members are destroyed in reverse order, so the window manager goes first, then the connection,
// and the server last. The destructor stands here because unique_ptr needs the complete Connection
// to delete it.
Desktop::~Desktop() = default;

void Desktop::SetLayout(const std::string& layout) {
  // 8 to 255 is the whole range of X keycodes, so keys that an earlier test left down are let go
  // too.
  for (int keycode = 8; keycode < 256; ++keycode) Release(static_cast<Key>(keycode));
  Process setter({"setxkbmap", layout}, {setting_});
  if (setter.ExitCode() != 0) throw std::runtime_error(setter.Read("stderr"));
  // The mask selects all modifiers and the value 0 unlocks them.
  XkbLockModifiers(x_->display, XkbUseCoreKbd, XkbAllModifiersMask, 0);
  XSync(x_->display, False);
}

void Desktop::Hold(Key key) {
  XTestFakeKeyEvent(x_->display, static_cast<unsigned>(key), True, CurrentTime);
  XSync(x_->display, False);
}

void Desktop::Release(Key key) {
  XTestFakeKeyEvent(x_->display, static_cast<unsigned>(key), False, CurrentTime);
  XSync(x_->display, False);
}

void Desktop::Hold(WindowId window, Button button) {
  // The server gives a button press to the window under the pointer, so the pointer moves first.
  // The point is relative to the window's own corner.
  XWarpPointer(x_->display, None, window, 0, 0, 0, 0, 500, 300);
  XTestFakeButtonEvent(x_->display, static_cast<unsigned>(button), True, CurrentTime);
  XSync(x_->display, False);
}

void Desktop::Release(Button button) {
  XTestFakeButtonEvent(x_->display, static_cast<unsigned>(button), False, CurrentTime);
  XSync(x_->display, False);
}

void Desktop::Click(WindowId window, Button button) {
  Hold(window, button);
  Release(button);
}

void Desktop::ReleaseUnheard(Key key) {
  // While this connection has the grab, the release is reported to it and not to the focused
  // window. The server still records the key as up.
  XGrabKeyboard(x_->display, x_->root, False, GrabModeAsync, GrabModeAsync, CurrentTime);
  Release(key);
  XUngrabKeyboard(x_->display, CurrentTime);
  XSync(x_->display, False);
}

bool Desktop::PointerIsFree() {
  // The grab succeeds only if no other client holds one. It is given back at once, and ungrabbing
  // does not touch a grab of somebody else.
  const int answer = XGrabPointer(x_->display, x_->root, False, NoEventMask, GrabModeAsync,
                                  GrabModeAsync, None, None, CurrentTime);
  XUngrabPointer(x_->display, CurrentTime);
  XSync(x_->display, False);
  return answer == GrabSuccess;
}

std::optional<WindowId> Desktop::Find(const std::string& caption) {
  for (Window window : x_->Property(x_->root, "_NET_CLIENT_LIST")) {
    XTextProperty name{};
    XGetWMName(x_->display, window, &name);
    const bool matches = name.value != nullptr && caption == reinterpret_cast<char*>(name.value);
    XFree(name.value);
    // Captions must match exactly, and a window that is not visible is passed over even if its
    // caption fits.
    if (matches && x_->IsVisible(window)) return window;
  }
  return std::nullopt;
}

Picture Desktop::Look(WindowId window, const Box& area) {
  XImage* image =
      XGetImage(x_->display, window, area.x, area.y, area.width, area.height, AllPlanes, ZPixmap);
  if (image == nullptr) throw std::runtime_error("the window is gone");
  const auto* pixels = reinterpret_cast<unsigned*>(image->data);
  Picture picture = {
      area.width, area.height, {pixels, pixels + std::ptrdiff_t{area.width} * area.height}};
  XDestroyImage(image);
  // Clears the byte above the colour, so that pixels can be compared with 0xRRGGBB values such as
  // TextColor.
  for (unsigned& pixel : picture.pixels) pixel &= 0xFFFFFF;
  return picture;
}

bool Desktop::HasFixedSize(WindowId window, int width, int height) {
  XSizeHints hints{};
  long given = 0;
  XGetWMNormalHints(x_->display, window, &hints, &given);
  // A size is fixed when its minimum equals its maximum. Hints that are not given stay 0 and do
  // not match a real size.
  return hints.min_width == width && hints.max_width == width && hints.min_height == height &&
         hints.max_height == height;
}

Picture Desktop::Icon(WindowId window) {
  const auto icon = x_->Property(window, "_NET_WM_ICON");
  if (icon.size() < 2) return {};
  Picture picture = {static_cast<int>(icon[0]), static_cast<int>(icon[1]), {}};
  // The first two items are width and height, and the pixels follow row by row. For 32 by 32 the
  // last index is 1025. Data shorter than its size promises makes at() throw.
  for (std::size_t i = 0; i < icon[0] * icon[1]; ++i)
    picture.pixels.push_back(icon.at(2 + i) & 0xFFFFFF);
  return picture;
}

// The answers to the window manager's pings come back here too, so each of ours has a number.
void Desktop::Ping(WindowId window) {
  const long ping = x_->Name("_NET_WM_PING");
  const long number = ++x_->pingsSent;
  x_->Send(window, window, "WM_PROTOCOLS", {ping, number, static_cast<long>(window)});
  Await("the game to answer a ping", [&] {
    XEvent event{};
    // Takes events until the right answer turns up and drops the others, including late answers to
    // earlier pings. An empty queue ends this round, and Await tries again.
    while (XPending(x_->display) > 0) {
      XNextEvent(x_->display, &event);
      const long* answer = event.xclient.data.l;
      if (event.type == ClientMessage && answer[0] == ping && answer[1] == number) return true;
    }
    return false;
  });
}

void Desktop::Activate(WindowId window) {
  x_->Send(x_->root, window, "_NET_ACTIVE_WINDOW", {AsTheUser});
  Await("the window to get the focus", [&] { return x_->IsActive(window); });
}

void Desktop::Minimise(WindowId window) {
  x_->Send(x_->root, window, "WM_CHANGE_STATE", {IconicState});
  Await("the window to be minimised", [&] {
    // An unmapped window alone is not enough; the window manager must also have recorded the
    // iconic state.
    return !x_->IsVisible(window) && x_->Property(window, "WM_STATE").at(0) == IconicState;
  });
  Ping(window);  // Wine would not notice a minimising that was over before it looked
}

void Desktop::Close(WindowId window) {
  // Only asks, and does not wait for the window to go. The time comes before the source here,
  // whereas Activate sends the source first.
  x_->Send(x_->root, window, "_NET_CLOSE_WINDOW", {CurrentTime, AsTheUser});
}

void Desktop::CoverBriefly() {
  // The cover of the previous call stays in its corner until now.
  if (x_->cover != None) XDestroyWindow(x_->display, x_->cover);
  x_->cover = XCreateSimpleWindow(x_->display, x_->root, 0, 0, 1000, 740, 0, 0, 0xFFFFFF);
  XMapWindow(x_->display, x_->cover);
  Await("the other window", [&] { return x_->IsVisible(x_->cover); });
  Activate(x_->cover);
  // Shrinking uncovers the game's window, whose pixels the server has not kept, so the game has to
  // paint them again.
  XMoveResizeWindow(x_->display, x_->cover, 0, 0, 100, 50);
  XSync(x_->display, False);
}
