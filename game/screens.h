// What the frame loop calls. Each finds the back buffer cleared, presents its own frames, and
// leaves in GameState what comes next.
#pragma once

// The menus handle one key press per call.
void RunTitleScreen();
void RunResultScreen();

// A run handles all of its prompts in one call.
void RunEasy();
void RunNormal();
void RunHard();
void RunLunatic();
