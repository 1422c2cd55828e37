// What is down, and what counts as a fresh press.
#pragma once

#include <bitset>
#include <vector>

#include "platform/host.h"
#include "platform/platform.h"

namespace platform {

class Input {
 public:
  // Takes in any event. While the game is not `listening`, what goes down is held but is no press.
  void Handle(const host::Event& event, bool listening);

  // From now on, the first press made while everything else is up ends the wait.
  void BeginWait() { waiting_ = true; }
  bool Waiting() const { return waiting_; }

  // Returns the lowest scan code that the next Read will find down, or -1. Lock keys do not count.
  int LowestKey() const;

  // Returns the keys that are held, and those pressed since the last Read.
  KeyArray Read();

 private:
  struct Held {
    host::Control control;
    int key;  // what it reads as, or NoKey
  };
  struct Axis {
    host::Control control;
    bool restsAtCentre;
  };
  using KeySet = std::bitset<std::tuple_size_v<KeyArray>>;

  void Hold(const host::Control& control, int key, bool isPress);
  void Release(const host::Control& control);
  void MoveAxis(const host::Control& control, int position, bool listening);
  bool EverythingUp() const;
  KeySet KeysDown() const;

  std::vector<Held> held_;
  std::vector<Axis> axes_;
  // Some keyboards send down and up in one burst; keep the press until it has been read.
  KeySet unread_;
  bool waiting_ = false;
};

}  // namespace platform
