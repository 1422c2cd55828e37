// The steps that the screens have in common.
#pragma once

// The y coordinates of a menu's evenly spaced rows.
struct MenuRows {
  int firstY;
  int lastY;
  int spacing;
};

// Draws in the default font.
void DrawLargeText(int x, int y, const char* text);

// Draws in MenuFont.
void DrawSmallText(int x, int y, const char* text);

// Returns whether the window is still there. If it is not, the game is set to end and the caller
// must return to the frame loop without doing anything more.
[[nodiscard]] bool CheckWindow();

// Shows the frame, waits for a fresh press and reads KeyState. Fails as CheckWindow does.
[[nodiscard]] bool PresentAndAwaitKeys();

// Returns whether the key was down at the last read.
bool IsDown(int key);

// Moves a menu's cursor by the Down and Up keys, wrapping around at both ends.
void MoveCursor(int& cursorY, const MenuRows& rows);
