/*
 * Checks the runs themselves: how prompts are rolled, which answers count, and how a run is timed,
 * finished or abandoned. Most tests use PlayRun to begin in a mode's state without the title; the
 * scripted random numbers then decide each prompt. Once the script has no more random numbers the
 * rolls give 0, which is the left arrow, so a row of KeyLeft presses answers correctly to the end.
 */
#include <algorithm>
#include <climits>

#include "tests/game/scripted_platform.h"

namespace {

using testing::Contains;

constexpr int KeyKeypad1 = 0x4F;
constexpr const char* ResultHeading = "10,10 large ＣＯＭＰＬＥＴＥ!";
constexpr const char* TitleHeading = "10,10 large Ｚａｐｆｉｒｏ!!";

// Replaces any setUp that the script already has.
Recording PlayRun(int state, Script script) {
  script.setUp = [=] { GameState = state; };
  return Play(script);
}

// The numbers 1, 2, 3 are handed out in the order of the rolls, so the frames show what each roll
// is for: Normal takes the kind and then x, while Hard and Lunatic take x, y and then the kind.
// The closing ClearScreen proves that no further roll follows.
TEST(Run, EachModeRollsAndPlacesItsPromptItsOwnWay) {
  const struct {
    int state;
    Lines rolls;
    Frame frame;
  } cases[] = {
      {StateEasy,
       {"GetRandom(3)", "ClearScreen()"},
       {"300,375 small Easy", "100,350 large 残り50回", "100,160 large →"}},
      {StateNormal,
       {"GetRandom(3)", "GetRandom(300)", "ClearScreen()"},
       {"300,375 small Normal", "100,350 large 残り100回", "2,160 large →"}},
      {StateHard,
       {"GetRandom(300)", "GetRandom(320)", "GetRandom(3)", "ClearScreen()"},
       {"300,375 small Hard", "100,350 large 残り150回", "1,2 large ↓"}},
      {StateLunatic,
       {"GetRandom(600)", "GetRandom(350)", "GetRandom(6)", "ClearScreen()"},
       {"300,375 small Lunatic", "100,380 large 残り175回", "1,2 large ↓"}},
  };
  for (const auto& [state, rolls, frame] : cases) {
    const Recording game = PlayRun(state, {.random = {1, 2, 3}});
    EXPECT_EQ(game.CallsFrom("GetRandom", rolls.size()), rolls);
    EXPECT_EQ(game.screens.back(), frame);
  }
}

// Arrows and digits are separate groups. A second key of the prompt's own group spoils the answer,
// while keys outside it are ignored. A press without any known key is a miss.
TEST(Run, OnlyThePromptsOwnKeyOfItsGroupIsRight) {
  const struct {
    int kind;
    std::string symbol;
    Presses right;
    Presses wrong;
  } cases[] = {
      {0, "←", {{KeyLeft}, {KeyLeft, Key1, KeyEscape}}, {{KeyRight}, {KeyLeft, KeyUp}, {Key1}, {}}},
      {1, "→", {{KeyRight}}, {{KeyRight, KeyLeft}}},
      {2, "↑", {{KeyUp}}, {{KeyUp, KeyDown}}},
      {3, "↓", {{KeyDown}}, {{KeyDown, KeyRight}}},
      {4, "①", {{Key1}, {Key1, KeyLeft, KeyUp}}, {{Key1, Key2}, {KeyKeypad1}, {KeyLeft}}},
      {5, "②", {{Key2}}, {{Key2, Key3}}},
      {6, "③", {{Key3}}, {{Key3, Key1}}},
  };
  for (const auto& [kind, symbol, right, wrong] : cases) {
    for (const Keys& keys : right + wrong) {
      SCOPED_TRACE(symbol + " answered with " + testing::PrintToString(keys));
      const bool isRight = std::ranges::count(right, keys) > 0;
      const Recording game = PlayRun(StateLunatic, {.presses = {keys}, .random = {0, 0, kind}});
      EXPECT_THAT(game.screens[0], Contains("0,0 large " + symbol));
      // The second line of the frame holds the count, which only a right answer lowers.
      EXPECT_EQ(game.screens[1][1],
                isRight ? "100,380 large 残り174回" : "100,380 large 残り175回");
      EXPECT_EQ(MissCount, isRight ? 0 : 1);
    }
  }
}

// The first prompt takes 0 and 10, the one after the miss takes 3 and 250.
TEST(Run, AMissRollsAFreshPromptForTheSameCount) {
  const Recording game = PlayRun(StateNormal, {.presses = {{KeyUp}}, .random = {0, 10, 3, 250}});
  EXPECT_EQ(game.screens[1],
            (Frame{"300,375 small Normal", "100,350 large 残り100回", "250,160 large ↓"}));
}

// The 52 presses and the closing wait give 53 screens. The miss leaves the count at 50 on
// screens[2], so 49 right answers later screens[51] shows 1.
TEST(Run, CountsDownToOneAndIsTimedFromFirstPromptToLastAnswer) {
  const Recording game = Play({.presses = Presses{{KeyReturn}, {KeyUp}} + Times(50, {KeyLeft}),
                               .clockMs = 7000,
                               .msPerPress = 10});
  ASSERT_EQ(game.screens.size(), 53U);
  EXPECT_THAT(game.screens[51], Contains("100,350 large 残り1回"));
  EXPECT_THAT(game.screens[52], Contains(ResultHeading));
  EXPECT_EQ(game.CallsFrom("GetMillis", 2), (Lines{"GetMillis(0)", "GetRandom(3)"}));
  // The clock has moved by the press on the title and by a wait of 2000 ms before the run starts.
  EXPECT_EQ(RunStartMs, 7000 + 10 + 2000);
  EXPECT_EQ(RunEndMs, RunStartMs + 51 * 10);
  EXPECT_EQ(MissCount, 1);
}

// T alone is also a miss, as it answers nothing. Even with the fiftieth right answer it leads to
// the title, not to the result.
TEST(Run, TAbandonsAfterItsPressIsJudged) {
  const struct {
    Presses presses;
    int misses;
  } cases[] = {
      {{{KeyT}}, 1},
      {{{KeyT, KeyLeft}}, 0},
      {Times(49, {KeyLeft}) + Presses{{KeyT, KeyLeft}}, 0},
  };
  for (const auto& [presses, misses] : cases) {
    const Recording game = PlayRun(StateEasy, {.presses = presses, .msPerPress = 1});
    EXPECT_THAT(game.screens.back(), Contains(TitleHeading));
    EXPECT_EQ(MissCount, misses);
    EXPECT_EQ(RunEndMs, static_cast<int>(presses.size()));
  }
}

// The first run ends with one miss, from T, which must not show up in the second.
TEST(Run, AnAbandonedRunLeavesNothingToTheNext) {
  const Recording game =
      PlayRun(StateHard, {.presses = Presses{{KeyT}, {KeyReturn}} + Times(50, {KeyLeft})});
  EXPECT_THAT(game.screens.back(), Contains("10,150 large ミス入力　0回"));
}

// The single reading is the one at the start.
TEST(Run, ClosingLeavesTheRunUntimed) {
  EXPECT_THAT(PlayRun(StateEasy, {}).calls, Contains("GetMillis(0)").Times(1));
}

// The hook runs before each press is judged, so the first miss reaches INT_MAX and the second must
// stay there.
TEST(Run, MissesNeverOverflow) {
  const auto manyMisses = [] { MissCount = std::max(MissCount, INT_MAX - 1); };
  const Recording game = PlayRun(
      StateEasy, {.presses = Times(2, {KeyUp}) + Times(50, {KeyLeft}), .onPress = manyMisses});
  EXPECT_THAT(game.screens.back(), Contains("10,150 large ミス入力　2147483647回"));
}

}  // namespace
