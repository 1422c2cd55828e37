/*
 * Checks the result screen: its figures, the reward, the record and the menu. ShowResult writes a
 * finished run into the game's globals and starts the game in StateResult, so no prompt has to be
 * answered. Outcome then cuts off the six lines that every such screen begins with, leaving what
 * depends on the run.
 */
#include "tests/game/scripted_platform.h"

namespace {

using testing::Contains;

// 2,160,000,000 is above the largest int but fits 32 unsigned bits. The U keeps the whole product
// unsigned.
constexpr std::uint32_t TwentyFiveDaysMs = 25U * 24 * 60 * 60 * 1000;

const Frame Hint = {"50,300 small つぎはHardで75秒以内3ミス以内でクリアしてみよう！",
                    "50,320 small いい事があるかも？！"};
const Frame Reward = {"50,300 small 秘密コマンド", "50,320 small F9キーをタイトルで押す。"};

// The time is unsigned so that a run can last longer than an int can count.
struct FinishedRun {
  int mode;
  std::uint32_t timeMs;
  int misses;
  std::uint32_t startMs = 0;
  int bestMs = 999999;
};

// The end may wrap past 32 bits, as a real clock does. The lambda holds run by reference, which is
// enough because Play calls it before returning.
Recording ShowResult(const FinishedRun& run, const Presses& presses = {}) {
  const auto finish = [&] {
    GameState = StateResult;
    PlayMode = run.mode;
    RunStartMs = static_cast<int>(run.startMs);
    RunEndMs = static_cast<int>(run.startMs + run.timeMs);
    MissCount = run.misses;
    BestRecordMs = run.bestMs;
  };
  return Play({.presses = presses, .setUp = finish});
}

// What follows the figures and the menu.
Frame Outcome(const Frame& frame) { return {frame.begin() + 6, frame.end()}; }

// Each miss adds 5 seconds to the score: 12.345 + 2 * 5 = 22.345. Escape does nothing here but
// bring a second screen.
TEST(ResultScreen, ShowsANewRecordWithItsBannerOnTheFirstFrameOnly) {
  Frame expected = {"10,10 large ＣＯＭＰＬＥＴＥ!", "10,100 large かかった時間　12.345秒",
                    "10,150 large ミス入力　2回",    "10,200 large →",
                    "50,200 large タイトルに戻る",   "50,250 large もうやめる",
                    "50,300 small 今回の記録",       "150,300 large 22.345秒",
                    "50,340 small New Record!!"};
  const Recording game = ShowResult({ModeLunatic, 12345, 2}, {{KeyEscape}});
  EXPECT_EQ(game.screens[0], expected);
  expected.pop_back();
  EXPECT_EQ(game.screens[1], expected);
}

// Both limits are inclusive. As a signed int, 25 days would be negative and so pass for a time
// under 75 seconds.
TEST(ResultScreen, HardRewardNeedsBothTimeAndMisses) {
  const std::pair<FinishedRun, Frame> cases[] = {
      {{ModeHard, 75000, 3}, Reward}, {{ModeHard, 75001, 3}, Hint},
      {{ModeHard, 75000, 4}, Hint},   {{ModeHard, TwentyFiveDaysMs, 0}, Hint},
      {{ModeEasy, 1000, 0}, Hint},    {{ModeNormal, 1000, 0}, Hint},
  };
  for (const auto& [run, outcome] : cases) {
    EXPECT_EQ(Outcome(ShowResult(run).screens[0]), outcome) << run.timeMs << " ms, " << run.misses;
    // A run outside Lunatic leaves the record alone.
    EXPECT_EQ(BestRecordMs, 999999);
  }
}

// A tie is no record: 55000 + 5000 equals the old 60000. In 32 bits, 0xFFFFFFFF + 5000 would wrap
// to 4999, and 858994 * 5000 to 2704.
TEST(ResultScreen, OnlyALowerScoreIsARecord) {
  const struct {
    FinishedRun run;
    std::string seconds;
    int bestMs;
  } cases[] = {
      {{ModeLunatic, 999998, 0}, "999.998", 999998},
      {{ModeLunatic, 999999, 0}, "999.999", 999999},
      {{.mode = ModeLunatic, .timeMs = 54999, .misses = 1, .bestMs = 60000}, "59.999", 59999},
      {{.mode = ModeLunatic, .timeMs = 55000, .misses = 1, .bestMs = 60000}, "60.000", 60000},
      // Each of these would wrap to a record in 32 bits.
      {{ModeLunatic, TwentyFiveDaysMs, 0}, "2160000.000", 999999},
      {{ModeLunatic, 0xFFFFFFFF, 1}, "4294972.295", 999999},
      {{ModeLunatic, 0, 858994}, "4294970.000", 999999},
  };
  for (const auto& [run, seconds, bestMs] : cases) {
    Frame outcome = {"50,300 small 今回の記録", "150,300 large " + seconds + "秒"};
    if (bestMs != run.bestMs) outcome.emplace_back("50,340 small New Record!!");
    EXPECT_EQ(Outcome(ShowResult(run).screens[0]), outcome);
    EXPECT_EQ(BestRecordMs, bestMs);
  }
}

// From 0x7FFFFF00 the end turns negative as an int; from 0xFFFFFF00 the clock passes zero, running
// from -256 to 4744.
TEST(ResultScreen, TimeIsTrueAcrossAClockWrapAndOverManyDays) {
  const std::pair<FinishedRun, const char*> cases[] = {
      {{ModeEasy, 5000, 0, 0x7FFFFF00}, "10,100 large かかった時間　5.000秒"},
      {{ModeEasy, 5000, 0, 0xFFFFFF00}, "10,100 large かかった時間　5.000秒"},
      {{ModeEasy, TwentyFiveDaysMs, 0}, "10,100 large かかった時間　2160000.000秒"},
  };
  for (const auto& [run, line] : cases) EXPECT_THAT(ShowResult(run).screens[0], Contains(line));
}

// Keys of one press act together, the moves before Return: Up and Return at once wrap to the lower
// row and quit.
TEST(ResultScreen, CursorWrapsAndReturnActsOnTheRowItEndsOn) {
  const std::pair<Presses, const char*> staying[] = {
      {{{KeyDown}}, "10,250 large →"},
      {{{KeyDown}, {KeyDown}}, "10,200 large →"},
      {{{KeyUp}}, "10,250 large →"},
      {{{KeyDown, KeyUp}}, "10,200 large →"},
      {{{KeyReturn}}, "50,100 small Easy Start"},
      {{{KeyDown}, {KeyUp, KeyReturn}}, "50,100 small Easy Start"},
  };
  for (const auto& [presses, line] : staying) {
    EXPECT_THAT(ShowResult({ModeEasy, 0, 0}, presses).screens.back(), Contains(line));
  }
  for (const Presses& quitting : {Presses{{KeyDown}, {KeyReturn}}, Presses{{KeyUp, KeyReturn}}}) {
    const Recording game = ShowResult({ModeEasy, 0, 0}, quitting);
    // A game that went on would wait once more after the last press and so record one more screen.
    EXPECT_EQ(game.screens.size(), quitting.size());
    EXPECT_EQ(game.exitCode, 0);
  }
}

}  // namespace
