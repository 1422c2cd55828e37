// Everything the game remembers. None of it outlives the program.
#pragma once

#include "platform/platform.h"

// ---- Shared by all screens ----

// The values of GameState.
constexpr int StateTitle = 0;
constexpr int StateEasy = 1;
constexpr int StateNormal = 2;
constexpr int StateHard = 3;
constexpr int StateResult = 4;
constexpr int StateLunatic = 5;
constexpr int StateEnd = 6;

// The values of PlayMode.
constexpr int ModeEasy = 1;
constexpr int ModeNormal = 2;
constexpr int ModeHard = 3;
constexpr int ModeLunatic = 4;

inline int GameState = StateTitle;  // what the frame loop calls next
inline int PlayMode = 0;            // the mode of the run last started
inline KeyArray KeyState{};         // the keys as last read

inline Color TextColor = 0;
inline int MenuFont = 0;

inline int RunStartMs = 0;
inline int RunEndMs = 0;
inline int MissCount = 0;
inline int BestRecordMs = 999999;  // the lowest Lunatic score so far

// ---- The title screen's own ----

inline int TitleCursorY = 100;
inline int TitleShown = 0;  // 1 once the heading has scrolled in on this visit

// ---- The runs' own ----

inline int PromptKind = 0;
inline int PromptX = 0;
inline int PromptY = 0;
inline int AbortRequested = 0;  // 1 from the press of T to the end of that run

// ---- The result screen's own ----

inline int ResultCursorY = 200;
