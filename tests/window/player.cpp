/*
 * Plays by looking at the window, choosing a key, tapping it and waiting for the picture to
 * change. Settle stores the latest look in screen_, and Answer, AwaitChange and FinishRun work
 * from that stored picture. A tap therefore needs a wait that settles before the next answer is
 * chosen.
 */
#include "tests/window/player.h"

#include <csignal>
#include <stdexcept>
#include <thread>

namespace {

// A press made between a frame and the start of its wait does not count. No person is that quick.
constexpr std::chrono::milliseconds ReactionTime(30);

constexpr Box LabelArea = {300, 375, 60, 20};
constexpr int CountY = 350;
constexpr Box LunaticCountFoot = {100, 400, 195, 10};  // Lunatic has its count below the label
constexpr Box QuitRowArea = {50, 250, 170, 33};

// Indexed by Symbol.
constexpr Key Answers[] = {Key::Left, Key::Right, Key::Up,   Key::Down,
                           Key::One,  Key::Two,   Key::Three};

}  // namespace

bool IsTitleMenu(const Picture& picture) { return picture.HasInk(VersionArea); }

bool IsPrompt(const Picture& picture) { return picture.HasInk(LabelArea); }

bool IsResult(const Picture& picture) {
  return picture.HasInk(HeadingArea) && picture.HasInk(QuitRowArea) && !IsPrompt(picture);
}

Player::Player(Desktop& desktop, const Strings& command)
    : desktop_(desktop),
      program_(command, {desktop.Setting(), "FONTCONFIG_FILE=" SETTINGS_FOLDER "/fonts.conf"}) {
  Await("the game's window", [&] {
    if (program_.HasEnded()) throw std::runtime_error("the game ended: " + program_.Read("stderr"));
    // 0 stands for no window yet, so the wait goes on until the caption is found.
    window_ = desktop_.Find("Zapfiro").value_or(0);
    return window_ != 0;
  });
}

const Picture& Player::Settle() {
  desktop_.Ping(window_);
  std::this_thread::sleep_for(ReactionTime);
  return screen_ = desktop_.Look(window_);
}

void Player::AwaitScreen(const std::string& what,
                         const std::function<bool(const Picture&)>& shows) {
  // These looks do not touch screen_, which is why AwaitChange can compare them with the picture
  // from before the input.
  Await(what, [&] { return shows(desktop_.Look(window_)); });
  Settle();
}

void Player::AwaitChange() {
  AwaitScreen("the screen to change", [&](const Picture& picture) { return picture != screen_; });
}

void Player::InOneBurst(const std::function<void()>& input) {
  // Freeze returns once the game has stopped, so the events queue up and are there together when
  // it goes on.
  program_.Freeze();
  input();
  program_.Signal(SIGCONT);
}

void Player::Tap(std::initializer_list<Key> keys) {
  InOneBurst([&] {
    // All keys are down before the first goes up, which makes a chord of Alt and F4.
    for (Key key : keys) desktop_.Hold(key);
    for (Key key : keys) desktop_.Release(key);
  });
}

void Player::SkipToMenu() {
  desktop_.Activate(window_);
  desktop_.Hold(Key::S);
  AwaitScreen("the heading", [](const Picture& picture) {
    return picture.HasInk(HeadingArea) && !IsPrompt(picture) && !IsResult(picture);
  });
  desktop_.Release(Key::S);
  AwaitScreen("the title menu", IsTitleMenu);
}

void Player::StartRun(Key key) {
  Tap({key});
  AwaitScreen("the first prompt", IsPrompt);
}

Key Player::Answer() const {
  // The prompt's space ends at the count, or at the label when the count stands below that.
  const int linesY = screen_.HasInk(LunaticCountFoot) ? LabelArea.y : CountY;
  const Box ink = screen_.InkBounds({0, 0, WholeWindow.width, linesY});
  // Ink that reaches the last row may run on into the lines below. With the count at 350, ink from
  // y = 300 with height 50 is such a case.
  if (ink.width == 0 || ink.y + ink.height == linesY) return WrongAnswer;
  // Answers must keep the order of Symbol.
  return Answers[static_cast<int>(ReadSymbol(screen_.Crop(ink)))];
}

int Player::FinishRun() {
  int rightAnswers = 0;
  while (!IsResult(screen_)) {
    const Key key = Answer();
    Tap({key});
    AwaitChange();
    if (key != WrongAnswer) ++rightAnswers;
  }
  return rightAnswers;
}
