// A private X server with a window manager, and a hand on its keyboard and mouse.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "tests/window/picture.h"
#include "tests/window/process.h"

// X keycodes, which are physical positions.
enum class Key {
  One = 10,
  Two = 11,
  Three = 12,
  T = 28,
  Return = 36,
  S = 39,
  Grave = 49,
  Alt = 64,
  Space = 65,
  CapsLock = 66,
  F4 = 70,
  F9 = 75,
  F10 = 76,
  NumLock = 77,
  Keypad8 = 80,
  Keypad4 = 83,
  Keypad6 = 85,
  Keypad2 = 88,
  Kana = 101,
  KeypadEnter = 104,
  Up = 111,
  Left = 113,
  Right = 114,
  Down = 116,
  Mute = 121,
};

enum class Button { Left = 1, Right = 3, WheelUp = 4, Side = 8 };

using WindowId = unsigned long;

class Desktop {
 public:
  Desktop();
  ~Desktop();

  // The setting that sends a program here: "DISPLAY=:N".
  const std::string& Setting() const { return setting_; }

  // Also lets go of every key, and switches Caps Lock and Num Lock off.
  void SetLayout(const std::string& layout);
  void Hold(Key key);
  void Release(Key key);
  void Hold(WindowId window, Button button);
  void Release(Button button);
  void Click(WindowId window, Button button);

  // Lets go of the key while the keyboard is grabbed, as it is in a window manager's shortcut.
  void ReleaseUnheard(Key key);

  // Whether no program keeps the pointer to itself.
  bool PointerIsFree();

  // Finds a visible window by its caption.
  std::optional<WindowId> Find(const std::string& caption);

  // The window's contents, or whatever covers them.
  Picture Look(WindowId window, const Box& area = WholeWindow);
  bool HasFixedSize(WindowId window, int width, int height);
  Picture Icon(WindowId window);

  // Returns once the window's program has looked at its events.
  void Ping(WindowId window);

  // What a user does through the window manager.
  void Activate(WindowId window);
  void Minimise(WindowId window);
  void Close(WindowId window);

  // Opens another window over the whole screen, gives it the focus, and then shrinks it to a
  // corner.
  void CoverBriefly();

 private:
  struct Connection;

  Process server_;
  std::string setting_;
  std::unique_ptr<Connection> x_;
  std::optional<Process> windowManager_;
};
