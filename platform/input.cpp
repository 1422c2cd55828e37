#include "platform/input.h"

#include <algorithm>
#include <cstdlib>

namespace platform {
namespace {

using host::Control;
using host::Event;

constexpr int NoKey = 0;
constexpr int KeyCapsLock = 0x3A;

struct KeypadAlias {
  int scanCode;
  int readsAs;
  bool despiteNumLock;
};

constexpr KeypadAlias KeypadAliases[] = {
    {0x9C, KeyReturn, true},  // Enter
    {0x48, KeyUp, false},     // 8
    {0x4B, KeyLeft, false},   // 4
    {0x4D, KeyRight, false},  // 6
    {0x50, KeyDown, false},   // 2
};

// The gap between the two keeps a trembling stick from pressing over and over.
constexpr int StickPushed = 20000;
constexpr int StickCentred = 14000;
constexpr int MainStickAxes = 2;

int KeyOf(const Event& event) {
  for (const KeypadAlias& alias : KeypadAliases) {
    if (alias.scanCode == event.scanCode && (alias.despiteNumLock || !event.numLock)) {
      return alias.readsAs;
    }
  }
  return event.scanCode;
}

// Some keyboards report these as down for as long as they are switched on.
bool IsLockKey(int key) {
  return key == KeyCapsLock || key == host::KeyKana || key == host::KeyKanji;
}

bool IsOnPad(const Control& control) {
  return control.kind != Control::Key && control.kind != Control::MouseButton;
}

}  // namespace

void Input::Handle(const Event& event, bool listening) {
  const auto onRemovedPad = [&](const auto& entry) {
    return IsOnPad(entry.control) && entry.control.pad == event.control.pad;
  };
  switch (event.kind) {
    case Event::Down: Hold(event.control, KeyOf(event), /*isPress=*/listening); break;
    case Event::FoundDown: Hold(event.control, KeyOf(event), /*isPress=*/false); break;
    case Event::Up: Release(event.control); break;
    case Event::AxisMoved: MoveAxis(event.control, event.position, listening); break;
    case Event::PadRemoved:
      std::erase_if(held_, onRemovedPad);
      std::erase_if(axes_, onRemovedPad);
      break;
    case Event::FocusLost:
      // Their releases will go to another window. Pads report to us whoever has the focus.
      std::erase_if(held_, [](const Held& held) { return !IsOnPad(held.control); });
      break;
    case Event::FocusGained:
      // A key heard without the focus may be up by now. One that is not will be found down.
      std::erase_if(held_, [](const Held& held) { return held.control.kind == Control::Key; });
      break;
    default: break;
  }
}

int Input::LowestKey() const {
  const KeySet down = KeysDown();
  for (int key = 0; key < static_cast<int>(down.size()); ++key) {
    if (down[key] && !IsLockKey(key)) return key;
  }
  return -1;
}

KeyArray Input::Read() {
  const KeySet down = KeysDown();
  unread_.reset();
  KeyArray keys{};
  for (std::size_t key = 0; key < keys.size(); ++key) keys[key] = down[key] ? 1 : 0;
  return keys;
}

void Input::Hold(const Control& control, int key, bool isPress) {
  if (std::ranges::count(held_, control, &Held::control) > 0) return;  // auto-repeat
  if (isPress && waiting_ && !IsLockKey(key) && EverythingUp()) {
    waiting_ = false;
    unread_.reset();  // earlier presses are no part of this answer
  }
  if (isPress) unread_.set(key);
  held_.push_back({control, key});
}

void Input::Release(const Control& control) {
  std::erase_if(held_, [&](const Held& held) { return held.control == control; });
}

// An axis that rests off centre would be down for ever and block the keyboard. So only the main
// stick counts, not triggers or throttles, and only if it was found centred, unlike a pedal.
void Input::MoveAxis(const Control& control, int position, bool listening) {
  if (control.number >= MainStickAxes) return;
  const int distance = std::abs(position);
  const auto axis = std::ranges::find(axes_, control, &Axis::control);
  if (axis == axes_.end()) {
    axes_.push_back({control, distance < StickCentred});
  } else if (axis->restsAtCentre && distance > StickPushed) {
    Hold(control, NoKey, /*isPress=*/listening);
  } else if (distance < StickCentred) {
    Release(control);
  }
}

bool Input::EverythingUp() const { return std::ranges::all_of(held_, IsLockKey, &Held::key); }

Input::KeySet Input::KeysDown() const {
  KeySet down = unread_;
  for (const Held& held : held_) down.set(held.key);
  return down.reset(NoKey);
}

}  // namespace platform
