// Usage: window_tests [GoogleTest's options] COMMAND...
// Plays the program that COMMAND starts, in a real window and with real key events.

#include <gmock/gmock.h>

#include <csignal>
#include <map>
#include <thread>

#include "tests/window/player.h"

namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::MatchesRegex;

constexpr int FailedStart = 255;  // -1, as a parent process sees it

Strings Command;

// Starts the server at the first call, and all later callers share it. What a test leaves behind,
// such as a held key, is therefore still there for the next one until SetLayout runs.
Desktop& Desk() {
  static Desktop desktop;
  return desktop;
}

class Window : public testing::Test {
 protected:
  // Runs after a failed assertion too. A game that has already ended is not asked to close, but
  // its exit code is still checked.
  void TearDown() override {
    if (!game) return;
    if (!game->Program().HasEnded()) Desk().Close(game->Window());
    ExpectCleanEnd();
  }

  void StartInMenu(const std::string& layout = "us") {
    Desk().SetLayout(layout);
    game.emplace(Desk(), Command);
    game->SkipToMenu();
  }

  // In Hard, unlike Easy, a miss is seen at once: the prompt moves.
  void StartHard(const std::string& layout = "us") {
    StartInMenu(layout);
    for (int row = 0; row < 2; ++row) {
      // The change is awaited after each step, so that screen_ is current before the next tap.
      game->Tap({Key::Down});
      game->AwaitChange();
    }
    game->StartRun(Key::Return);
    FindReadablePrompt();
  }

  void FindReadablePrompt() {
    // A wrong key makes the prompt move, which may bring it to a readable place. This costs misses
    // but leaves the count of right answers as it is.
    while (game->Answer() == Player::WrongAnswer) {
      game->Tap({Player::WrongAnswer});
      game->AwaitChange();
    }
  }

  enum Outcome { Right, Miss };

  // Gives the input, and tells from the count how the game judged it.
  Outcome Judge(const std::function<void()>& input) {
    // The last digit is enough, because a count that moves by one always changes it, as from 20 to
    // 19. The input must change the screen even if it is a miss, or AwaitChange throws.
    const Picture digit = LastDigit(game->Screen(), CountArea);
    input();
    game->AwaitChange();
    FindReadablePrompt();
    return LastDigit(game->Screen(), CountArea) == digit ? Miss : Right;
  }

  Outcome JudgeTap(Key key) {
    return Judge([&] { game->Tap({key}); });
  }

  Outcome JudgeClick(Button button) {
    return Judge([&] { Desk().Click(game->Window(), button); });
  }

  void AwaitRepaint() {
    // Compares with the last settled picture, so nothing may settle between the covering and this
    // call.
    game->AwaitScreen("a repaint", [&](const Picture& now) { return now == game->Screen(); });
  }

  bool NothingHappens() {
    // A copy, since Settle overwrites the stored picture. The second Settle gives a late reaction
    // time to show.
    const Picture before = game->Screen();
    game->Settle();
    return game->Settle() == before;
  }

  void ExpectCleanEnd() {
    EXPECT_EQ(game->Program().ExitCode(), 0) << game->Program().Read("stderr");
  }

  std::optional<Player> game;
};

TEST_F(Window, OpensAtItsFixedSizeWithItsIconAndDrawsUnsmoothed) {
  StartInMenu();
  EXPECT_TRUE(Desk().HasFixedSize(game->Window(), 640, 480));
  const Picture icon = Desk().Icon(game->Window());
  ASSERT_EQ(icon.width, 32);
  EXPECT_TRUE(icon.IsInk(6, 6));
  // Smoothed text would bring in shades between the background and the text colour.
  EXPECT_THAT(game->Screen().pixels, testing::Each(testing::AnyOf(0, TextColor)));
}

TEST_F(Window, EasyIsPlayedToItsResultAndOutOfTheGame) {
  StartInMenu();
  game->StartRun(Key::Return);
  // Keeps a picture of the digit 0, with which the last digit of the misses can be compared
  // without reading either.
  const Picture zero = LastDigit(game->Screen(), CountArea);  // of 50
  EXPECT_EQ(game->FinishRun(), 50);
  EXPECT_TRUE(LastDigit(game->Screen(), MissesArea) == zero);
  game->Tap({Key::Down});
  game->AwaitChange();
  game->Tap({Key::KeypadEnter});
  // The game ends by itself here, so TearDown finds it ended and sends no request to close.
  ExpectCleanEnd();
}

TEST_F(Window, F9StartsLunaticWhoseRecordReachesTheTitle) {
  constexpr Box BannerArea = {50, 340, 150, 20};
  constexpr Box BestRecordArea = {50, 200, 590, 35};
  StartInMenu();
  // Crop copies the pixels, so this stays the state before the run while screen_ moves on.
  const Picture noRecord = game->Screen().Crop(BestRecordArea);
  game->StartRun(Key::F9);
  EXPECT_EQ(game->FinishRun(), 175);
  EXPECT_TRUE(game->Screen().HasInk(BannerArea));
  game->Tap({Key::Return});
  game->SkipToMenu();
  EXPECT_FALSE(game->Screen().Crop(BestRecordArea) == noRecord);
}

TEST_F(Window, AnyOtherKeyOrButtonIsAMissAndSpoilsNoAnswer) {
  StartHard();
  for (Key key : {Key::Alt, Key::F10, Key::Mute}) {
    SCOPED_TRACE(static_cast<int>(key));
    EXPECT_EQ(JudgeTap(key), Miss);
    // A right answer straight after the miss shows that the odd key left nothing behind that
    // blocks the next press.
    EXPECT_EQ(JudgeTap(game->Answer()), Right);
  }
  EXPECT_EQ(JudgeClick(Button::Right), Miss);
  game->Tap({Key::T});
  game->SkipToMenu();
}

TEST_F(Window, LockKeysAndTheWheelAreNoPress) {
  StartHard("jp");  // where Kanji takes the place of the grave
  Desk().Click(game->Window(), Button::WheelUp);
  // The keys stay down for the rest of the test; SetLayout lets go of them in the next one.
  for (Key key : {Key::CapsLock, Key::Kana, Key::Grave}) Desk().Hold(key);
  // Judge would not do here, as it waits for a change that must not come.
  EXPECT_TRUE(NothingHappens());
  EXPECT_EQ(JudgeTap(game->Answer()), Right);
}

TEST_F(Window, KeypadArrowsAnswerOnlyWithNumLockOff) {
  const std::map<Key, Key> keypad = {{Key::Up, Key::Keypad8},
                                     {Key::Left, Key::Keypad4},
                                     {Key::Right, Key::Keypad6},
                                     {Key::Down, Key::Keypad2}};
  StartHard();
  // SetLayout has left Num Lock off, and each round ends by switching it, so the rounds run with
  // it off, on and off again. The tap on Num Lock goes through Judge to wait for its effect on the
  // screen, and its outcome does not matter.
  for (Outcome outcome : {Right, Miss, Right}) {
    for (int i = 0; i < 4; ++i) EXPECT_EQ(JudgeTap(keypad.at(game->Answer())), outcome);
    JudgeTap(Key::NumLock);
  }
}

TEST_F(Window, AHeldKeyDoesNotRepeatButCanBePressedAgainInOneBurst) {
  StartInMenu();
  Desk().Hold(Key::Down);
  game->AwaitChange();
  std::this_thread::sleep_for(1s);  // long enough for auto-repeat to set in
  EXPECT_TRUE(NothingHappens());
  // Down is still held when a round begins. The game gets the release and the new press together
  // and must still move the menu, or AwaitChange throws.
  for (int i = 0; i < 3; ++i) {
    game->InOneBurst([] {
      Desk().Release(Key::Down);
      Desk().Hold(Key::Down);
    });
    game->AwaitChange();
  }
}

TEST_F(Window, LosingTheFocusCostsNoMissAndSticksNoKey) {
  StartHard();
  Desk().Hold(Key::Left);
  game->AwaitChange();
  Desk().CoverBriefly();
  // The other window has the focus now, so the game is not told of this release.
  Desk().Release(Key::Left);
  AwaitRepaint();
  // The click that brings the game back must not count as an answer, which the check for stillness
  // below confirms.
  Desk().Click(game->Window(), Button::Left);
  Desk().Activate(game->Window());
  EXPECT_TRUE(NothingHappens());
  JudgeTap(Key::Left);  // right or wrong, it must be heard

  Desk().Minimise(game->Window());
  Desk().Activate(game->Window());
  AwaitRepaint();
  EXPECT_EQ(JudgeTap(game->Answer()), Right);
}

TEST_F(Window, AKeyReleasedInAShortcutBlocksNeitherItselfNorAnother) {
  StartInMenu();
  // The first round presses the same key again after its unheard release, the second a different
  // one.
  for (Key next : {Key::Down, Key::Up}) {
    Desk().Hold(Key::Down);
    game->AwaitChange();
    Desk().ReleaseUnheard(Key::Down);
    game->Settle();
    game->Tap({next});
    game->AwaitChange();
  }
}

TEST_F(Window, AButtonHoldsTheWaitForJustAsLongAsItIsDown) {
  StartHard();
  const auto holdFromAnotherWindow = [&] {
    Desk().CoverBriefly();
    AwaitRepaint();
    // The pointer is over the game while the other window still has the focus.
    Desk().Hold(game->Window(), Button::Side);  // which does not bring the focus
    game->Settle();
  };
  const auto comeBack = [&] {
    Desk().Activate(game->Window());
    AwaitRepaint();
    std::this_thread::sleep_for(500ms);  // until a click is no longer taken for the way back
  };
  holdFromAnotherWindow();
  comeBack();
  // The side button is still down, so even the right answer must have no effect until the release
  // below.
  game->Tap({game->Answer()});
  EXPECT_TRUE(NothingHappens());
  Desk().Release(Button::Side);
  EXPECT_EQ(JudgeTap(game->Answer()), Right);

  holdFromAnotherWindow();
  // The window is unmapped before the button goes up, so the game has to find out by itself that
  // nothing is held any more.
  Desk().Minimise(game->Window());
  Desk().Release(Button::Side);  // unheard by the game
  comeBack();
  EXPECT_EQ(JudgeTap(game->Answer()), Right);
  for (Button button : {Button::Right, Button::Side}) {
    EXPECT_EQ(JudgeClick(button), Miss);
    EXPECT_EQ(JudgeTap(game->Answer()), Right);
    // A click must not leave the game with a grab on the pointer.
    EXPECT_TRUE(Desk().PointerIsFree());
  }
}

TEST_F(Window, AnInactiveGameStandsStillAndCanBeClosed) {
  StartInMenu();
  game->Tap({Key::Return});
  game->AwaitChange();
  Desk().CoverBriefly();
  game->AwaitScreen("a repaint",
                    [](const Picture& picture) { return picture.HasInk(WholeWindow); });
  game->Settle();
  std::this_thread::sleep_for(2500ms);  // longer than the announcement
  // The game is not activated again, so TearDown closes it while it is inactive.
  EXPECT_TRUE(NothingHappens());
}

TEST_F(Window, ASecondCopyIsRefusedUntilTheFirstIsKilled) {
  StartInMenu();
  Process second(Command, {Desk().Setting()});
  // The second copy runs in a directory of its own, and its log is read from there.
  EXPECT_EQ(second.ExitCode(), FailedStart);
  EXPECT_THAT(second.Read("Log.txt"), HasSubstr("another copy"));

  game->Program().Signal(SIGKILL);
  game->Program().ExitCode();
  // The new Player looks for the same caption and could otherwise pick up the old window.
  Await("the window to go", [] { return !Desk().Find("Zapfiro"); });
  game.emplace(Desk(), Command);  // and it is closed during its scroll-in
}

using WindowsOnly = Window;

// The alias gives the same fixture another suite name, by which a filter can choose these tests.
TEST_F(WindowsOnly, AltF4Closes) {
  StartInMenu();
  game->Tap({Key::Alt, Key::F4});
  ExpectCleanEnd();
}

TEST_F(WindowsOnly, AShiftWhoseReleaseIsWithheldBlocksNoKeyOrButton) {
  const auto postRightShift = [] {
    // The last word of the command is taken as the program's path, and the helper is looked up
    // relative to its folder.
    const std::filesystem::path build = std::filesystem::path(Command.back()).parent_path();
    Process poster({"wine", build / "tests/wine/post_right_shift.exe"}, {Desk().Setting()});
    // A fatal failure leaves only this lambda, and the test goes on.
    ASSERT_EQ(poster.ExitCode(), 0) << poster.Read("stderr");
  };
  StartHard();
  EXPECT_EQ(Judge(postRightShift), Miss);
  EXPECT_EQ(JudgeTap(game->Answer()), Right);
  EXPECT_EQ(Judge(postRightShift), Miss);
  EXPECT_EQ(JudgeClick(Button::Right), Miss);
}

using LinuxOnly = Window;

// Wine makes up its scan codes from the layout, and keeps dead keys to itself.
TEST_F(LinuxOnly, KeysArePositionsAndDeadKeysSwallowNothing) {
  StartHard("de(neo)");  // where the grave is a dead key, and T types W
  EXPECT_EQ(JudgeTap(Key::Grave), Miss);
  EXPECT_EQ(JudgeTap(game->Answer()), Right);
  game->Tap({Key::T});
  // Reaching the menu proves that T worked by its position, although this layout types another
  // letter there.
  game->SkipToMenu();
}

TEST_F(LinuxOnly, CtrlCAndSigtermActAsClosing) {
  for (int signal : {SIGINT, SIGTERM}) {
    StartInMenu();
    game->Program().Signal(signal);
    // Expects the exit code 0. A game that simply died of the signal would give -2 or -15.
    ExpectCleanEnd();
  }
}

void ExpectFailedStart(const Strings& environment, const std::string& words) {
  Process game(Command, environment);
  EXPECT_EQ(game.ExitCode(), FailedStart);
  // The expression must match the whole text, so both places hold exactly one line and nothing
  // else.
  const auto isTheLine = MatchesRegex("Zapfiro cannot start: [^\n]*" + words + "[^\n]*\n");
  EXPECT_THAT(game.Read("stderr"), isTheLine);
  EXPECT_THAT(game.Read("Log.txt"), isTheLine);
}

TEST(Start, FailsWithoutADisplay) { ExpectFailedStart({"DISPLAY="}, "no display"); }

TEST(Start, ALinkInPlaceOfTheLogLeavesItsTargetAlone) {
  // The last "sh" becomes $0, so that "$@" is the command alone. With exec the game takes over the
  // shell's process, and ExitCode reports on the game.
  Strings command = {"sh", "-c", R"(echo precious >target; ln -s target Log.txt; exec "$@")", "sh"};
  command.insert(command.end(), Command.begin(), Command.end());
  Process game(command, {"DISPLAY="});
  game.ExitCode();
  EXPECT_EQ(game.Read("target"), "precious\n");
  EXPECT_THAT(game.Read("Log.txt"), HasSubstr("no display"));
}

TEST(Start, FailsWithoutAFitFont) {
  ExpectFailedStart({Desk().Setting(), "FONTCONFIG_FILE=" SETTINGS_FOLDER "/unfit-fonts.conf"},
                    "no installed font");
}

}  // namespace

int main(int argc, char** argv) {
  // Takes GoogleTest's own options out of argv, so what is left after the program's name is the
  // command. The order matters for that reason.
  testing::InitGoogleTest(&argc, argv);
  Command.assign(argv + 1, argv + argc);
  if (Command.empty()) {
    std::fputs("Usage: window_tests [GoogleTest's options] COMMAND...\n", stderr);
    return 2;
  }
  return RUN_ALL_TESTS();
}
