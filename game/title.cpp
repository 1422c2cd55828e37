// The title screen: the scrolling heading, the menu and the announcement of a run.

#include "game/screens.h"
#include "game/state.h"
#include "game/ui.h"
#include "platform/platform.h"

namespace {

constexpr int HeadingX = 10;
constexpr int ScrollStartX = -480;
constexpr int ScrollStep = 2;
constexpr int AnnouncementMs = 1000;

constexpr int EasyY = 100;
constexpr int NormalY = 120;
constexpr int HardY = 140;
constexpr int ExitY = 160;
constexpr MenuRows Rows = {.firstY = EasyY, .lastY = ExitY, .spacing = 20};

void DrawHeading(int x) { DrawLargeText(x, 10, "Ｚａｐｆｉｒｏ!!"); }

// Leaves its last frame in the back buffer. Fails if the window is closed meanwhile.
bool ScrollHeadingIn() {
  for (int x = ScrollStartX; x <= HeadingX; x = IsDown(KeyS) ? HeadingX : x + ScrollStep) {
    ClearScreen();
    DrawHeading(x);
    PresentScreen();
    ReadAllKeys(KeyState);
    if (!CheckWindow()) return false;
  }
  TitleShown = 1;
  return true;
}

void DrawMenu() {
  DrawSmallText(200, 50, "製作者　Velq");
  DrawSmallText(15, TitleCursorY, "→");
  DrawSmallText(50, EasyY, "Easy Start");
  DrawSmallText(50, NormalY, "Nomal Start");  // spelled so on purpose
  DrawSmallText(50, HardY, "Hard Start");
  DrawSmallText(50, ExitY, "Exit");
  DrawSmallText(0, 455, "ver 1.0");
  DrawFormattedText(50, 200, TextColor, "今回のベストタイム  %.3f秒", BestRecordMs / 1000.0);
}

bool Announce(const char* text) {
  ClearScreen();
  DrawLargeText(100, 100, text);
  PresentScreen();
  WaitMillis(AnnouncementMs);
  return CheckWindow();
}

// Fails if the window is closed during the announcement.
bool StartRun(int state, int mode) {
  TitleShown = 0;
  GameState = state;
  PlayMode = mode;
  return Announce("READY･･･") && Announce("START!!");
}

// Fails as StartRun does.
bool ChooseRow() {
  switch (TitleCursorY) {
    case EasyY: return StartRun(StateEasy, ModeEasy);
    case NormalY: return StartRun(StateNormal, ModeNormal);
    case HardY: return StartRun(StateHard, ModeHard);
    default:
      TitleShown = 0;
      GameState = StateEnd;
      return true;
  }
}

void HandleMenuKeys() {
  MoveCursor(TitleCursorY, Rows);
  if (IsDown(KeyReturn) && !ChooseRow()) return;
  // F9 overrides whatever Return has just chosen, and makes an announcement of its own.
  if (IsDown(KeyF9)) StartRun(StateLunatic, ModeLunatic);
}

}  // namespace

void RunTitleScreen() {
  if (TitleShown != 0) {
    DrawHeading(HeadingX);
  } else if (!ScrollHeadingIn()) {
    return;
  }
  DrawMenu();
  if (PresentAndAwaitKeys()) HandleMenuKeys();
}
