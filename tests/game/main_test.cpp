/*
 * Plays the whole game against the scripted platform, to check its start, its frame loop and its
 * way back to the title. Each test hands Play a script, then compares the calls, screens and exit
 * code of the recording, or the game's globals, which keep their values until the next Play.
 */
#include "tests/game/scripted_platform.h"

namespace {

using testing::Contains;

TEST(StartUp, PreparesTheWindowAndTheFontsBeforeTheFirstFrame) {
  EXPECT_EQ(
      Play({}).CallsFrom("", 14),
      (Lines{
          "SetWindowTitle(Zapfiro)", "SetWindowIcon(102)", "ChangeWindowMode(1)", "InitPlatform()",
          "SetDrawTarget(-2)", "ProcessMessage()", "ClearScreen()", "MakeColor(150, 180, 255)",
          "CreateFontToHandle(ＭＳ　明朝, 18, 3, 0, -1, -1, 0, -1, -1)", "SetDefaultFontSize(33)",
          "SetDefaultFontThickness(6)", "ProcessMessage()", "ClearScreen()", "ReadAllKeys()"}));
}

// CallsFrom begins at the failing call, so the lists also show whether EndPlatform follows.
TEST(StartUp, StopsAtTheStepThatFails) {
  const struct {
    const char* call;
    int result;
    int exitCode;
    Lines lastCalls;
  } cases[] = {
      {"InitPlatform", -1, -1, {"InitPlatform()"}},
      {"SetDrawTarget", 1, -1, {"SetDrawTarget(-2)"}},
      {"ProcessMessage", -1, 0, {"ProcessMessage()", "EndPlatform()"}},
      {"ClearScreen", 1, -1, {"ClearScreen()", "EndPlatform()"}},
  };
  for (const auto& [call, result, exitCode, lastCalls] : cases) {
    const Recording game = Play({.results = {{call, result}}});
    EXPECT_EQ(game.exitCode, exitCode) << call;
    EXPECT_EQ(game.CallsFrom(call), lastCalls);
  }
}

// Text in a font other than the scripted one enters no frame, so the "small" mode name is missing
// here.
TEST(StartUp, PlaysOnWithoutTheMenuFont) {
  const Recording game = Play({.presses = {{KeyReturn}}, .results = {{"CreateFontToHandle", -1}}});
  EXPECT_EQ(game.screens.back(), (Frame{"100,350 large 残り50回", "100,160 large ←"}));
  EXPECT_EQ(game.exitCode, 0);
}

TEST(FrameLoop, AnUnknownStateEndsTheGameWithoutAFrame) {
  for (int state : {6, 7, 100, -1}) {
    const Recording game = Play({.setUp = [=] { GameState = state; }});
    EXPECT_EQ(game.exitCode, 0);
    EXPECT_EQ(game.CallsFrom("ReadAllKeys"), (Lines{"ReadAllKeys()", "EndPlatform()"})) << state;
  }
}

// The keys of the press are never judged: no ReadAllKeys follows the wait, and MissCount stays 0.
// The frame is still presented once before the game ends.
TEST(FrameLoop, ClosingDuringAnyWaitForKeysEndsTheGameWithoutReadingThem) {
  for (int state : {StateTitle, StateEasy, StateNormal, StateHard, StateResult, StateLunatic}) {
    SCOPED_TRACE(state);
    const Recording game =
        Play({.presses = {{KeyDown, KeyReturn}}, .closeDuring = "WaitKeyPress", .setUp = [=] {
                GameState = state;
              }});
    EXPECT_EQ(game.CallsFrom("WaitKeyPress"),
              (Lines{"WaitKeyPress()", "ProcessMessage()", "PresentScreen()", "ProcessMessage()",
                     "EndPlatform()"}));
    EXPECT_EQ(game.exitCode, 0);
    EXPECT_EQ(GameState, StateEnd);
    EXPECT_EQ(MissCount, 0);
  }
}

TEST(FrameLoop, ARecordReachesTheTitleWhichScrollsInAgainWithItsCursorKept) {
  const Recording game = Play({.presses = Presses{{KeyDown}, {KeyF9}, {KeyEscape}} +
                                          Times(175, {KeyLeft}) + Presses{{KeyReturn}},
                               .msPerPress = 100});
  EXPECT_THAT(game.screens.back(), Contains("50,200 large 今回のベストタイム  22.600秒"));
  EXPECT_THAT(game.screens.back(), Contains("15,120 small →"));
  EXPECT_THAT(game.frames, Contains(Frame{"-480,10 large Ｚａｐｆｉｒｏ!!"}).Times(2));
}

}  // namespace
