/*
 * Draws in the shared colour and fonts, and turns the last key read into menu moves. A closed
 * window becomes StateEnd here, which stops the frame loop.
 */
#include "game/ui.h"

#include "game/state.h"
#include "platform/platform.h"

void DrawLargeText(int x, int y, const char* text) { DrawTextAt(x, y, text, TextColor); }

void DrawSmallText(int x, int y, const char* text) {
  DrawTextWithFont(x, y, text, TextColor, MenuFont);
}

bool CheckWindow() {
  if (ProcessMessage() == 0) return true;
  GameState = StateEnd;
  return false;
}

bool PresentAndAwaitKeys() {
  PresentScreen();
  WaitKeyPress();
  if (!CheckWindow()) return false;
  ReadAllKeys(KeyState);
  return true;
}

bool IsDown(int key) { return KeyState[key] == 1; }

void MoveCursor(int& cursorY, const MenuRows& rows) {
  // With both keys down the moves cancel: 160 wraps to 100, then back to 160.
  if (IsDown(KeyDown)) cursorY = cursorY == rows.lastY ? rows.firstY : cursorY + rows.spacing;
  if (IsDown(KeyUp)) cursorY = cursorY == rows.firstY ? rows.lastY : cursorY - rows.spacing;
}
