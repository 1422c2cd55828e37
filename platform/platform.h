// The platform layer: everything the game may ask of the machine.
//
// All calls come from one thread. Texts are code page 932. Coordinates are pixels from the top-left
// corner of the 640 x 480 window. Unless it says otherwise, a call returns 0, or -1 on failure.
//
// While the window is inactive or minimised, every call that draws, waits or reads input is held
// until it is active again; the clock runs on. Once the window is closed, every call is safe and
// returns at once.
#pragma once

#include <array>

// The entry point, which the game supplies. Its result is the process's exit code.
extern "C" int WinMain(void* instance, void* previousInstance, char* arguments, int showState);

// ---- Start and end ----

// Sets the caption that the window will open with.
int SetWindowTitle(const char* text);

// Sets the icon that the window will open with, by its number among the program's resources.
int SetWindowIcon(int resourceId);

// Chooses how the window will open. `Windowed` is the only mode.
constexpr int Windowed = 1;
int ChangeWindowMode(int mode);

// Opens the window. On failure, gives the cause and the remedy on standard error and in Log.txt.
int InitPlatform();

// Handles the pending window messages. Returns 0 while the window exists and -1 once it is closed.
int ProcessMessage();

// Closes the window, unless the player already has, and releases everything the platform holds.
int EndPlatform();

// ---- Drawing ----

using Color = unsigned;

// Chooses where drawing goes. `BackBuffer` is the only target.
constexpr int BackBuffer = -2;
int SetDrawTarget(int target);

// Fills the back buffer with black.
int ClearScreen();

// Shows the back buffer at the next vertical blank. The back buffer keeps its contents.
int PresentScreen();

// Returns the colour with these components, each from 0 to 255.
Color MakeColor(int red, int green, int blue);

// Returns the handle of an unsmoothed, fixed-pitch Japanese font, or -1. `size` is the height of
// its character cell and `thickness` a hundredth of its weight. Plain, upright fonts are the only
// kind, so the arguments from `type` on change nothing.
constexpr int NormalFontType = 0;
constexpr int FontDefault = -1;
int CreateFontToHandle(const char* face, int size, int thickness, int type, int characterSet,
                       int edgeSize, int italic, int slot, int id);

// Sets the size of the default font, which is 16 until set.
int SetDefaultFontSize(int size);

// Sets the thickness of the default font, which is 6 until set.
int SetDefaultFontThickness(int thickness);

// Draws one line in the default font with its top-left corner at (x, y), clipped to the window.
// No font has an edge, so `edgeColor` changes nothing.
int DrawTextAt(int x, int y, const char* text, Color color, Color edgeColor = 0);

// Draws like DrawTextAt in the given font, always horizontally. Fails if `font` names no font.
int DrawTextWithFont(int x, int y, const char* text, Color color, int font, Color edgeColor = 0,
                     int vertical = 0);

// Formats by the rules of printf, then draws like DrawTextAt.
[[gnu::format(printf, 4, 5)]] int DrawFormattedText(int x, int y, Color color, const char* format,
                                                    ...);

// ---- Input ----

// Keys are physical positions, numbered by DirectInput scan code. The keypad's Enter reads as
// KeyReturn and, with Num Lock off, its 8, 4, 6 and 2 read as the arrows.
constexpr int Key1 = 0x02;
constexpr int Key2 = 0x03;
constexpr int Key3 = 0x04;
constexpr int KeyT = 0x14;
constexpr int KeyReturn = 0x1C;
constexpr int KeyS = 0x1F;
constexpr int KeyF9 = 0x43;
constexpr int KeyUp = 0xC8;
constexpr int KeyLeft = 0xCB;
constexpr int KeyRight = 0xCD;
constexpr int KeyDown = 0xD0;

using KeyArray = std::array<signed char, 256>;

// Writes 1 for each key that is down and 0 for each that is up. A press that was over before it
// could be read counts as down this once. After the window has closed, repeats the last reading.
int ReadAllKeys(KeyArray& keys);

// Waits until no key, mouse button, pad button or pad direction is down, then until one goes down.
// Caps Lock, Kana and Kanji take no part. Returns the lowest scan code that is down, -1 if what
// went down has none, and 0 if the window is closed.
int WaitKeyPress();

// ---- Time and chance ----

// Waits that long, handling window messages.
int WaitMillis(int milliseconds);

// Returns the milliseconds since the system started, as a 32-bit value that wraps around.
int GetMillis(int ignored);

// Returns an integer from 0 to `max`, both included and all equally likely.
int GetRandom(int max);
