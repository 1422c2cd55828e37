// The few things that only an operating system can do. A host translates and never decides.
#pragma once

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace host {

constexpr int ScreenWidth = 640;
constexpr int ScreenHeight = 480;

// Keys that systems report in more than one way, by the one scan code that a host gives them.
constexpr int KeyKana = 0x70;
constexpr int KeyKanji = 0x94;

// Something that the player can press or push.
struct Control {
  enum Kind { Key, MouseButton, PadButton, PadHat, PadAxis } kind;
  int number;  // the host's own, except that axes 0 and 1 are a pad's main stick
  int pad;     // which pad, for a pad's controls
  friend bool operator==(const Control&, const Control&) = default;
};

struct Event {
  enum Kind {
    Down,
    FoundDown,  // it is down, but did not go down just now
    Up,
    AxisMoved,  // an axis's first event gives the position it was found in
    PadRemoved,
    FocusGained,
    FocusLost,
    Minimised,
    Restored,
    Closed,
  } kind;
  Control control;
  int scanCode;  // of a key that is down: from 1 to 255, or 0 if it has none
  bool numLock;  // as that key went down
  int position;  // of an axis: from -32768 to 32767
};

struct Font;

// A font is fit if it has all of these: some of each kind of character that the game draws. That it
// claims to have Japanese is not enough.
constexpr std::wstring_view NeededCharacters = L"Aa0!あア録Ｚ･←↑→↓①②③";

struct TextLine {
  int x;
  int y;
  std::string text;  // code page 932, but not necessarily valid
  unsigned color;    // 0xRRGGBB
  const Font* font;
};

// What the player can do when OpenWindow fails, and when OpenFont does.
extern const char* const DisplayRemedy;
extern const char* const FontRemedy;

// Fails if another process of this user holds the lock. The lock dies with its process.
bool TakeOneCopyLock();

// Opens a black window and turns the screen saver off. It is inactive until FocusGained.
bool OpenWindow(const std::string& caption, int iconResource);

// Returns the system's best fixed-pitch match for the face among the fit fonts, or null.
const Font* OpenFont(const std::string& face, int cellHeight, int weight);

// Releases whichever of the lock, the window and the fonts are held.
void CloseAll();

// Returns, in order, all the events that have arrived. If there are none, first waits for one: at
// most `timeout`, or without limit. May return early with nothing.
using Timeout = std::optional<std::chrono::milliseconds>;
std::vector<Event> NextBurst(Timeout timeout);

// Pads wake nobody, so while one is plugged in a host waits no longer than this.
inline std::chrono::milliseconds UntilNextPadPoll(Timeout timeout) {
  constexpr std::chrono::milliseconds Interval(16);
  return timeout && *timeout < Interval ? *timeout : Interval;
}

// Shows the lines on black, at the vertical blank if there is one, and keeps repainting them.
void ShowFrame(std::span<const TextLine> lines);

// Returns the display's frames per second, rounded either way, or 0 if unknown.
int RefreshRate();

// Renames a file, in place of any file or link that has the new name.
bool RenameOver(const char* from, const char* to);

// Returns the time since the system started.
std::chrono::microseconds Now();

}  // namespace host
