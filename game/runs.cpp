// The four runs: one procedure over a table of modes.

#include <algorithm>
#include <limits>
#include <span>

#include "game/screens.h"
#include "game/state.h"
#include "game/ui.h"
#include "platform/platform.h"

namespace {

constexpr int ArrowKeys[] = {KeyLeft, KeyRight, KeyUp, KeyDown};
constexpr int DigitKeys[] = {Key1, Key2, Key3};

struct Prompt {
  const char* symbol;
  int key;
  std::span<const int> group;  // the only keys that take part in the judgement
};

// Indexed by PromptKind.
constexpr Prompt Prompts[] = {
    {"←", KeyLeft, ArrowKeys},   //
    {"→", KeyRight, ArrowKeys},  //
    {"↑", KeyUp, ArrowKeys},     //
    {"↓", KeyDown, ArrowKeys},   //
    {"①", Key1, DigitKeys},      //
    {"②", Key2, DigitKeys},      //
    {"③", Key3, DigitKeys},
};
constexpr int LastArrow = 3;
constexpr int LastDigit = 6;

// A variable that gets a random value from 0 to `max` before every prompt.
struct Roll {
  int& variable;
  int max;
};

constexpr Roll EasyRolls[] = {{PromptKind, LastArrow}};
constexpr Roll NormalRolls[] = {{PromptKind, LastArrow}, {PromptX, 300}};
constexpr Roll HardRolls[] = {{PromptX, 300}, {PromptY, 320}, {PromptKind, LastArrow}};
constexpr Roll LunaticRolls[] = {{PromptX, 600}, {PromptY, 350}, {PromptKind, LastDigit}};

// Where the prompt stands on an axis that the mode does not roll.
constexpr int FixedX = 100;
constexpr int FixedY = 160;

struct Mode {
  const char* label;
  int answers;  // right answers needed to finish
  int countY;
  std::span<const Roll> rolls;
  const int& promptX;
  const int& promptY;
};

constexpr Mode Easy = {"Easy", 50, 350, EasyRolls, FixedX, FixedY};
constexpr Mode Normal = {"Normal", 100, 350, NormalRolls, PromptX, FixedY};
constexpr Mode Hard = {"Hard", 150, 350, HardRolls, PromptX, PromptY};
constexpr Mode Lunatic = {"Lunatic", 175, 380, LunaticRolls, PromptX, PromptY};

void RollPrompt(const Mode& mode) {
  for (const Roll& roll : mode.rolls) roll.variable = GetRandom(roll.max);
}

void DrawPrompt(const Mode& mode, int remaining) {
  ClearScreen();
  DrawSmallText(300, 375, mode.label);
  DrawFormattedText(100, mode.countY, TextColor, "残り%d回", remaining);
  // The prompt stays where it fell, even if it touches the label or the count.
  DrawLargeText(mode.promptX, mode.promptY, Prompts[PromptKind].symbol);
}

bool IsAnswered(const Prompt& prompt) {
  return std::all_of(prompt.group.begin(), prompt.group.end(),
                     [&](int key) { return KeyState[key] == (key == prompt.key ? 1 : 0); });
}

void CountMiss() {
  if (MissCount < std::numeric_limits<int>::max()) ++MissCount;
}

void Run(const Mode& mode) {
  MissCount = 0;
  RunStartMs = GetMillis(0);
  for (int remaining = mode.answers; remaining > 0 && AbortRequested == 0;) {
    RollPrompt(mode);
    DrawPrompt(mode, remaining);
    if (!PresentAndAwaitKeys()) return;
    if (IsAnswered(Prompts[PromptKind])) {
      --remaining;
    } else {
      CountMiss();  // whatever ended the wait, a mouse or pad button included
    }
    if (IsDown(KeyT)) AbortRequested = 1;  // even together with the last right answer
  }
  RunEndMs = GetMillis(0);
  GameState = AbortRequested == 0 ? StateResult : StateTitle;
  AbortRequested = 0;
}

}  // namespace

void RunEasy() { Run(Easy); }
void RunNormal() { Run(Normal); }
void RunHard() { Run(Hard); }
void RunLunatic() { Run(Lunatic); }
