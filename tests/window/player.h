// Plays the shipped program on a Desktop, knowing nothing of it but its pixels.
#pragma once

#include <functional>
#include <initializer_list>

#include "tests/window/desktop.h"

// Where things are in the window.
constexpr Box HeadingArea = {0, 10, 640, 35};
constexpr Box VersionArea = {0, 455, 100, 25};
constexpr Box CountArea = {100, 352, 195, 31};
constexpr Box MissesArea = {10, 150, 400, 35};

bool IsTitleMenu(const Picture& picture);
bool IsPrompt(const Picture& picture);
bool IsResult(const Picture& picture);

class Player {
 public:
  // Starts the game and waits for its window.
  Player(Desktop& desktop, const Strings& command);

  Process& Program() { return program_; }
  WindowId Window() const { return window_; }

  // What the window showed when the player last looked.
  const Picture& Screen() const { return screen_; }

  // Gives the game time to handle all input so far and to start its next wait, then looks.
  const Picture& Settle();

  // Watches until the window shows `what`, then settles.
  void AwaitScreen(const std::string& what, const std::function<bool(const Picture&)>& shows);
  void AwaitChange();

  // Does all the input while the game is frozen, so that it arrives in one burst.
  void InOneBurst(const std::function<void()>& input);

  // Puts the keys down and lets them up, in one burst.
  void Tap(std::initializer_list<Key> keys);

  // Skips the scroll-in with S.
  void SkipToMenu();

  // Taps a key in the menu and waits for the first prompt.
  void StartRun(Key key);

  // The key that answers the prompt on screen. If the prompt touches the lines below it, it cannot
  // be read, and this is a key that is always wrong.
  Key Answer() const;
  static constexpr Key WrongAnswer = Key::Space;

  // Answers until the result screen, and returns the number of answers that were right.
  int FinishRun();

 private:
  Desktop& desktop_;
  Process program_;
  WindowId window_ = 0;
  Picture screen_;
};
