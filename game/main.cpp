// Start-up, the frame loop and shut-down.

#include "game/screens.h"
#include "game/state.h"
#include "platform/platform.h"

namespace {

constexpr int ExitSuccess = 0;
constexpr int ExitFailure = -1;
constexpr int IconResource = 102;

bool OpenWindow() {
  SetWindowTitle("Zapfiro");
  SetWindowIcon(IconResource);
  ChangeWindowMode(Windowed);
  return InitPlatform() != -1 && SetDrawTarget(BackBuffer) == 0;
}

void PrepareText() {
  TextColor = MakeColor(150, 180, 255);
  // Should this fail, the game plays on without its small texts.
  MenuFont = CreateFontToHandle("ＭＳ　明朝", /*size=*/18, /*thickness=*/3, NormalFontType,
                                /*characterSet=*/FontDefault, /*edgeSize=*/FontDefault,
                                /*italic=*/0, /*slot=*/FontDefault, /*id=*/FontDefault);
  SetDefaultFontSize(33);
  SetDefaultFontThickness(6);
}

void RunFrameLoop() {
  while (ProcessMessage() == 0) {
    ClearScreen();
    ReadAllKeys(KeyState);
    switch (GameState) {
      case StateTitle: RunTitleScreen(); break;
      case StateEasy: RunEasy(); break;
      case StateNormal: RunNormal(); break;
      case StateHard: RunHard(); break;
      case StateResult: RunResultScreen(); break;
      case StateLunatic: RunLunatic(); break;
      default: return;
    }
    PresentScreen();
  }
}

// Returns the exit code.
int RunGame() {
  if (ProcessMessage() != 0) return ExitSuccess;  // closing the window is no failure, however early
  if (ClearScreen() != 0) return ExitFailure;
  PrepareText();
  RunFrameLoop();
  return ExitSuccess;
}

}  // namespace

int WinMain(void* /*instance*/, void* /*previousInstance*/, char* /*arguments*/,
            int /*showState*/) {
  if (!OpenWindow()) return ExitFailure;
  const int exitCode = RunGame();
  EndPlatform();
  return exitCode;
}
