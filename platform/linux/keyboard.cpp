/*
 * Turns X key events into the host's own, each with a scan code that depends on the key's position
 * and not on the layout. The constructor asks XKB for the position name of every keycode and fills
 * scanCodes_ through KeyRows. Translate then needs only that table, for single presses and
 * releases as well as for the whole keyboard at once, and builds each event in KeyEvent.
 */
#include "platform/linux/keyboard.h"

#include <X11/XKBlib.h>
#include <X11/keysym.h>

#include <cstring>

#include "platform/owned.h"

namespace host {
namespace {

// X keycodes start at 8, so the first byte of a key vector stands for no key.
constexpr unsigned FirstKeycode = 8;

// Keys with consecutive scan codes, by the names that XKB gives their positions in every layout.
struct KeyRow {
  int firstScanCode;
  // A shorter row leaves its last slots null, which is where ScanCodeOf stops.
  std::array<const char*, 14> names;
};

// clang-format off
constexpr KeyRow KeyRows[] = {
    {0x01, {"ESC", "AE01", "AE02", "AE03", "AE04", "AE05", "AE06", "AE07", "AE08", "AE09", "AE10",
            "AE11", "AE12", "BKSP"}},
    {0x0F, {"TAB", "AD01", "AD02", "AD03", "AD04", "AD05", "AD06", "AD07", "AD08", "AD09", "AD10",
            "AD11", "AD12", "RTRN"}},
    {0x1D, {"LCTL", "AC01", "AC02", "AC03", "AC04", "AC05", "AC06", "AC07", "AC08", "AC09", "AC10",
            "AC11", "TLDE"}},
    {0x2A, {"LFSH", "BKSL", "AB01", "AB02", "AB03", "AB04", "AB05", "AB06", "AB07", "AB08", "AB09",
            "AB10", "RTSH"}},
    {0x37, {"KPMU", "LALT", "SPCE", "CAPS"}},
    {0x3B, {"FK01", "FK02", "FK03", "FK04", "FK05", "FK06", "FK07", "FK08", "FK09", "FK10"}},
    {0x45, {"NMLK", "SCLK"}},
    {0x47, {"KP7", "KP8", "KP9", "KPSU", "KP4", "KP5", "KP6", "KPAD", "KP1", "KP2", "KP3", "KP0",
            "KPDL"}},
    {0x56, {"LSGT", "FK11", "FK12"}},
    {KeyKana, {"HKTG"}}, {KeyKana, {"HIRA"}}, {KeyKana, {"KATA"}},
    {0x73, {"AB11"}}, {0x79, {"HENK"}}, {0x7B, {"MUHE"}}, {0x7D, {"AE13"}},
    {0x9C, {"KPEN", "RCTL"}}, {0xB5, {"KPDV"}}, {0xB7, {"PRSC", "RALT"}}, {0xC5, {"PAUS"}},
    {0xC7, {"HOME", "UP", "PGUP"}}, {0xCB, {"LEFT"}}, {0xCD, {"RGHT"}},
    {0xCF, {"END", "DOWN", "PGDN", "INS", "DELE"}},
    {0xDB, {"LWIN", "RWIN", "COMP"}},
};
// clang-format on

int ScanCodeOf(const XkbKeyNameRec& key) {
  for (const KeyRow& row : KeyRows) {
    for (int i = 0; i < std::ssize(row.names) && row.names[i] != nullptr; ++i) {
      // A four-letter XKB name fills its field and has no terminator, hence the bounded
      // comparison. AD03 is entry 3 of the row from 0x0F, which gives 0x12.
      if (std::strncmp(row.names[i], key.name, XkbKeyNameLength) == 0) return row.firstScanCode + i;
    }
  }
  return 0;
}

// Owned passes the object alone, so this supplies the rest: with True, XKB frees the description
// and all its parts, whatever the mask says.
void FreeKeyboard(XkbDescRec* keyboard) { XkbFreeKeyboard(keyboard, 0, True); }

}  // namespace

Keyboard::Keyboard(Display* display)
    : display_(display), numLockMask_(XkbKeysymToModifiers(display, XK_Num_Lock)) {
  const Owned<XkbDescRec, FreeKeyboard> keyboard(XkbGetMap(display, 0, XkbUseCoreKbd));
  // On this return the table stays all zero: keys are still reported, but only Kanji gets a scan
  // code.
  if (!keyboard || XkbGetNames(display, XkbKeyNamesMask, keyboard.get()) != Success) return;
  for (int keycode = keyboard->min_key_code; keycode <= keyboard->max_key_code; ++keycode) {
    scanCodes_[keycode] = ScanCodeOf(keyboard->names->keys[keycode]);
  }
  // Without this, X puts a release before every repeat.
  XkbSetDetectableAutoRepeat(display, True, nullptr);
}

void Keyboard::Translate(const XEvent& event, std::vector<Event>& burst) const {
  if (event.type == KeyPress || event.type == KeyRelease) {
    const Event::Kind kind = event.type == KeyPress ? Event::Down : Event::Up;
    burst.push_back(KeyEvent(kind, event.xkey.keycode, event.xkey.state));
  } else if (event.type == KeymapNotify) {
    // The keyboard is ours again, and this is what became of it meanwhile.
    for (unsigned keycode = FirstKeycode; keycode < scanCodes_.size(); ++keycode) {
      // Each byte holds eight keys, lowest bit first: keycode 38 is bit 6 of byte 4.
      const bool down = (event.xkeymap.key_vector[keycode / 8] >> (keycode % 8) & 1) != 0;
      // FoundDown keeps a key that was already held apart from a fresh press. The event carries no
      // modifiers, so Num Lock reads as off here.
      burst.push_back(KeyEvent(down ? Event::FoundDown : Event::Up, keycode, 0));
    }
  }
}

Event Keyboard::KeyEvent(Event::Kind kind, unsigned keycode, unsigned modifiers) const {
  const auto code = static_cast<KeyCode>(keycode);
  // Kanji has no position of its own: Japanese keyboards have it where others have the grave.
  const KeySym symbol = XkbKeycodeToKeysym(display_, code, 0, 0);
  // The symbol is taken from the first group without Shift, so what else is held does not change
  // the answer.
  const bool isKanji = symbol == XK_Zenkaku_Hankaku || symbol == XK_Kanji;
  // The control is the keycode itself, so keys that share a scan code, or have none, still count
  // as different keys.
  return {.kind = kind,
          .control = {Control::Key, code},
          .scanCode = isKanji ? KeyKanji : scanCodes_[code],
          .numLock = (modifiers & numLockMask_) != 0};
}

}  // namespace host
