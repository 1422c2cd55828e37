// The result screen: a finished run's figures, what it earned, and the best record.

#include <cstdint>

#include "game/screens.h"
#include "game/state.h"
#include "game/ui.h"
#include "platform/platform.h"

namespace {

constexpr std::uint32_t RewardMaxMs = 75000;
constexpr int RewardMaxMisses = 3;
constexpr std::int64_t MissPenaltyMs = 5000;

constexpr int BackToTitleY = 200;
constexpr int QuitY = 250;
constexpr MenuRows Rows = {.firstY = BackToTitleY, .lastY = QuitY, .spacing = 50};

// Unsigned, so that neither a wrap of the clock nor a run of many days makes it negative.
std::uint32_t RunTimeMs() {
  return static_cast<std::uint32_t>(RunEndMs) - static_cast<std::uint32_t>(RunStartMs);
}

void DrawFigures() {
  DrawLargeText(10, 10, "ＣＯＭＰＬＥＴＥ!");
  DrawFormattedText(10, 100, TextColor, "かかった時間　%.3f秒", RunTimeMs() / 1000.0);
  DrawFormattedText(10, 150, TextColor, "ミス入力　%d回", MissCount);
}

void DrawMenu() {
  DrawLargeText(10, ResultCursorY, "→");
  DrawLargeText(50, BackToTitleY, "タイトルに戻る");
  DrawLargeText(50, QuitY, "もうやめる");
}

void DrawAndKeepRecord() {
  DrawSmallText(50, 300, "今回の記録");
  DrawFormattedText(150, 300, TextColor, "%.3f秒",
                    RunTimeMs() / 1000.0 + MissCount * (MissPenaltyMs / 1000.0));
  const std::int64_t scoreMs = RunTimeMs() + MissCount * MissPenaltyMs;
  // On later frames the score only equals the record, so the banner shows on the first alone.
  if (scoreMs < BestRecordMs) {
    DrawSmallText(50, 340, "New Record!!");
    BestRecordMs = static_cast<int>(scoreMs);
  }
}

void DrawOutcome() {
  if (PlayMode == ModeLunatic) {
    DrawAndKeepRecord();
  } else if (PlayMode == ModeHard && RunTimeMs() <= RewardMaxMs && MissCount <= RewardMaxMisses) {
    DrawSmallText(50, 300, "秘密コマンド");
    DrawSmallText(50, 320, "F9キーをタイトルで押す。");
  } else {
    DrawSmallText(50, 300, "つぎはHardで75秒以内3ミス以内でクリアしてみよう！");
    DrawSmallText(50, 320, "いい事があるかも？！");
  }
}

void HandleMenuKeys() {
  MoveCursor(ResultCursorY, Rows);
  if (IsDown(KeyReturn)) GameState = ResultCursorY == BackToTitleY ? StateTitle : StateEnd;
}

}  // namespace

void RunResultScreen() {
  DrawFigures();
  DrawMenu();
  DrawOutcome();
  if (PresentAndAwaitKeys()) HandleMenuKeys();
}
