/*
 * Plays whole games from scripted presses and checks the title screen by what was drawn, which
 * calls were made and what state was left behind. Each test hands a Script to Play, which returns
 * only after the game has ended, and then examines the Recording. PlayMode, TitleShown and
 * GameState are globals, so they must be read before the next Play and describe the latest run
 * only.
 */
#include "tests/game/scripted_platform.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

// The x of the heading in every frame that holds nothing else.
std::vector<int> ScrollPositions(const Recording& game) {
  std::vector<int> positions;
  for (const Frame& frame : game.frames) {
    if (frame.size() == 1 && frame[0].ends_with(",10 large Ｚａｐｆｉｒｏ!!")) {
      // std::stoi stops at the comma, so a text that starts with "-480,10 large" gives -480.
      positions.push_back(std::stoi(frame[0]));
    }
  }
  return positions;
}

TEST(TitleScreen, HeadingScrollsInOnceOver246Frames) {
  std::vector<int> expected;
  // From -480 to 10 in steps of 2 makes 490 / 2 + 1 = 246 frames. The two presses that follow must
  // not bring back a frame with the heading alone.
  for (int x = -480; x <= 10; x += 2) expected.push_back(x);
  EXPECT_EQ(ScrollPositions(Play({.presses = {{KeyDown}, {KeyUp}}})), expected);
}

TEST(TitleScreen, SSkipsTheScrollAndHoldsItsLastFrame) {
  // S is seen after frame 2, at -476, so the next frame jumps to 10 and the scroll is over.
  EXPECT_THAT(ScrollPositions(Play({.framesWithS = {2}})), ElementsAre(-480, -478, -476, 10));
  // S before the first frame does not skip that frame. While S stays down the frame at 10 repeats,
  // once for each of the readings after frames 0, 1 and 2.
  EXPECT_THAT(ScrollPositions(Play({.framesWithS = {-1, 0, 1, 2}})), ElementsAre(-480, 10, 10, 10));
  // Frame 244 stands at 8, so the jump to 10 is the step that was due anyway and the count stays
  // 246. After frame 245, already at 10, S adds one more.
  EXPECT_EQ(ScrollPositions(Play({.framesWithS = {244}})).size(), 246U);
  EXPECT_EQ(ScrollPositions(Play({.framesWithS = {245}})).size(), 247U);
}

TEST(TitleScreen, ShowsTheSameMenuAfterAnyOtherPress) {
  const Frame menu = {"10,10 large Ｚａｐｆｉｒｏ!!",
                      "200,50 small 製作者　Velq",
                      "15,100 small →",
                      "50,100 small Easy Start",
                      "50,120 small Nomal Start",
                      "50,140 small Hard Start",
                      "50,160 small Exit",
                      "0,455 small ver 1.0",
                      "50,200 large 今回のベストタイム  999.999秒"};
  // Three presses make four screens, since the player closes the window only during a fourth wait.
  EXPECT_THAT(Play({.presses = {{KeyEscape}, {KeyS}, {}}}).screens,
              ElementsAre(menu, menu, menu, menu));
}

// The rows lie 20 apart from 100 to 160, so a fourth Down wraps from 160 to 100 and an Up from 100
// wraps to 160. Down and Up in one press leave the cursor where it was.
TEST(TitleScreen, CursorStepsAndWrapsAround) {
  const struct {
    Presses presses;
    const char* cursor;
  } cases[] = {
      {Times(1, {KeyDown}), "15,120 small →"}, {Times(3, {KeyDown}), "15,160 small →"},
      {Times(4, {KeyDown}), "15,100 small →"}, {Times(1, {KeyUp}), "15,160 small →"},
      {Times(2, {KeyUp}), "15,140 small →"},   {{{KeyUp}, {KeyDown, KeyUp}}, "15,160 small →"},
  };
  for (const auto& [presses, cursor] : cases) {
    EXPECT_THAT(Play({.presses = presses}).screens.back(), Contains(cursor));
  }
}

// A press can move and choose at once: Down with Return starts the second entry, and from Exit it
// wraps to the first. Return with F9 announces two runs and ends in mode 4, but with the cursor on
// Exit only the F9 run is announced.
TEST(TitleScreen, ReturnAndF9StartTheirModes) {
  const struct {
    Presses presses;
    std::string label;
    int playMode;
    int announcements;
  } cases[] = {
      {{{KeyReturn}}, "Easy", 1, 1},
      {{{KeyDown, KeyReturn}}, "Normal", 2, 1},
      {{{KeyDown}, {KeyDown}, {KeyReturn}}, "Hard", 3, 1},
      {{{KeyUp}, {KeyDown, KeyReturn}}, "Easy", 1, 1},
      {{{KeyF9}}, "Lunatic", 4, 1},
      {{{KeyReturn, KeyF9}}, "Lunatic", 4, 2},
      {{{KeyUp}, {KeyReturn, KeyF9}}, "Lunatic", 4, 1},
  };
  for (const auto& [presses, label, playMode, announcements] : cases) {
    SCOPED_TRACE(testing::PrintToString(presses));
    const Recording game = Play({.presses = presses});
    EXPECT_THAT(game.screens.back(), Contains("300,375 small " + label));
    EXPECT_THAT(game.frames, Contains(Frame{"100,100 large READY･･･"}).Times(announcements));
    EXPECT_EQ(PlayMode, playMode);
    EXPECT_EQ(TitleShown, 0);
  }
}

TEST(TitleScreen, ExitEndsTheGameUnannounced) {
  const Recording game = Play({.presses = {{KeyUp, KeyReturn}}});
  // Without a count, CallsFrom goes on to the end of the game, so this list also proves that
  // nothing is drawn after the choice.
  EXPECT_EQ(game.CallsFrom("WaitKeyPress"),
            (Lines{"WaitKeyPress()", "ProcessMessage()", "ReadAllKeys()", "PresentScreen()",
                   "ProcessMessage()", "ClearScreen()", "ReadAllKeys()", "EndPlatform()"}));
  EXPECT_EQ(game.exitCode, 0);
  EXPECT_EQ(PlayMode, 0);
  EXPECT_EQ(TitleShown, 0);
}

TEST(TitleScreen, AnnouncesARunForTwoSeconds) {
  EXPECT_EQ(Play({.presses = {{KeyReturn}}}).CallsFrom("DrawTextAt(100, 100", 9),
            (Lines{"DrawTextAt(100, 100, READY･･･)", "PresentScreen()", "WaitMillis(1000)",
                   "ProcessMessage()", "ClearScreen()", "DrawTextAt(100, 100, START!!)",
                   "PresentScreen()", "WaitMillis(1000)", "ProcessMessage()"}));
}

// The text at -400 belongs to frame (480 - 400) / 2 = 40, well before the scroll ends. The step
// under way is still finished, and the closing shows at the next ProcessMessage. Return and F9 are
// pressed together, so mode 1 instead of 4 shows that the second announcement was never reached.
TEST(TitleScreen, ClosingStopsTheScrollAndTheAnnouncement) {
  const struct {
    const char* text;
    const char* lastStep;
    int playMode;
  } cases[] = {
      {"DrawTextAt(-400, 10, Ｚａｐｆｉｒｏ!!)", "ReadAllKeys()", 0},
      {"DrawTextAt(100, 100, READY･･･)", "WaitMillis(1000)", 1},
      {"DrawTextAt(100, 100, START!!)", "WaitMillis(1000)", 1},
  };
  for (const auto& [text, lastStep, playMode] : cases) {
    const Recording game = Play({.presses = {{KeyReturn, KeyF9}}, .closeDuring = text});
    EXPECT_EQ(game.CallsFrom(text),
              (Lines{text, "PresentScreen()", lastStep, "ProcessMessage()", "PresentScreen()",
                     "ProcessMessage()", "EndPlatform()"}));
    EXPECT_EQ(GameState, StateEnd);
    EXPECT_EQ(PlayMode, playMode);
    EXPECT_EQ(TitleShown, 0);
  }
}

}  // namespace
