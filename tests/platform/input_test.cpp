/*
 * Checks which events end WaitKeyPress and what ReadAllKeys reports afterwards. The helpers build
 * host events, a test lists them in timed bursts, and Start loads these into the scripted host,
 * whose clock tells when the wait ended. ExpectWaits checks waits that the last burst ends, and
 * ExpectIgnored adds a late press of Left to show that what came before neither ended the wait nor
 * blocked it.
 */
#include "tests/platform/scripted_host.h"

namespace {

using host::Control;
using host::Event;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int CapsLock = 0x3A;
constexpr int Kana = 0x70;
constexpr int Kanji = 0x94;
constexpr int KeypadEnter = 0x9C;
constexpr Control Mouse = {Control::MouseButton, 1};
constexpr Control PadButton = {Control::PadButton, 0, 7};
constexpr Control PadHat = {Control::PadHat, 0, 7};
constexpr Control Nameless = {Control::Key, 999};
// The pad number must match the 7 in PadButton and Axis, or the removal would concern another pad.
constexpr Event Unplugged = {Event::PadRemoved, {.pad = 7}};
constexpr Event FocusLost = {Event::FocusLost};
constexpr Event FocusGained = {Event::FocusGained};

// This form sets no scan code, which suits buttons and the key Nameless. The form for an int sets
// it along with the control.
Event Down(Control control) { return {Event::Down, control}; }
Event Up(Control control) { return {Event::Up, control}; }
Event Down(int key, bool numLock = false) {
  return {Event::Down, {Control::Key, key}, key, numLock};
}
Event FoundDown(int key) { return {Event::FoundDown, {Control::Key, key}, key}; }
Event Up(int key) { return Up({Control::Key, key}); }
Event Axis(int axis, int position) {
  return {.kind = Event::AxisMoved, .control = {Control::PadAxis, axis, 7}, .position = position};
}

std::vector<int> ReadKeys() {
  KeyArray state;
  // ReadAllKeys must write every entry: a -1 left over, like any value but 0 and 1, shows up as a
  // negative key and fails the comparison.
  state.fill(-1);
  ReadAllKeys(state);
  std::vector<int> down;
  for (int key = 0; key < std::ssize(state); ++key) {
    if (state[key] != 0) down.push_back(state[key] == 1 ? key : -key);
  }
  return down;
}

// Holds the two table-driven checks that most input tests are built from.
class Input : public PlatformTest {
 protected:
  // A wait that begins at 0 ms must end at the script's last burst, no sooner and no later.
  struct Case {
    const char* name;
    std::deque<Burst> script;
    int result;
    std::vector<int> keysRead;
  };

  static void ExpectWaits(std::initializer_list<Case> cases) {
    for (const auto& [name, script, result, keysRead] : cases) {
      SCOPED_TRACE(name);
      Start(script);
      EXPECT_EQ(WaitKeyPress(), result);
      // The clock moves only while the platform waits, so an early end shows an earlier time. A
      // wait that outlasts the script closes the window, and ProcessMessage then no longer returns
      // 0.
      EXPECT_EQ(GetMillis(0), script.back().atMs);
      EXPECT_EQ(ProcessMessage(), 0);
      EXPECT_EQ(ReadKeys(), keysRead);
    }
  }

  // The same, for what must neither end the wait nor keep a later press of Left from ending it.
  static void ExpectIgnored(
      std::initializer_list<std::pair<const char*, std::deque<Burst>>> cases) {
    // The elements of an initializer_list are const, so each script is copied before the press at
    // 100 ms is added.
    for (auto [name, script] : cases) {
      script.push_back({100, {Down(KeyLeft)}});
      ExpectWaits({{name, script, KeyLeft, {KeyLeft}}});
    }
  }
};

TEST_F(Input, AFreshPressEndsTheWaitAndIsRead) {
  // Of two presses in one burst the later one is the result here, while the keys read are listed
  // by ascending code. "again" needs the Up in between, without which the second Down would be a
  // repeat. Whatever has no scan code gives -1 and leaves no key to read.
  ExpectWaits({
      {"two together", {{5, {Down(KeyLeft), Down(KeyT)}}}, KeyT, {KeyT, KeyLeft}},
      {"two taps", {{5, {Down(KeyUp), Up(KeyUp), Down(Key1), Up(Key1)}}}, Key1, {Key1, KeyUp}},
      {"again", {{0, {Down(KeyUp)}}, {5, {Up(KeyUp), Down(KeyUp)}}}, KeyUp, {KeyUp}},
      {"no scan code", {{5, {Down(Nameless)}}}, -1, {}},
      {"mouse", {{5, {Down(Mouse), Up(Mouse)}}}, -1, {}},
      {"pad button", {{5, {Down(PadButton)}}}, -1, {}},
      {"pad hat", {{5, {Down(PadHat)}}}, -1, {}},
      {"stick", {{2, {Axis(1, 300)}}, {5, {Axis(1, -32768)}}}, -1, {}},
  });
}

// The release has already arrived when the keys are read, so a press has to be remembered until
// one reading has reported it, and no longer.
TEST_F(Input, ATapInOneBurstReadsAsDownOnce) {
  Start({{5, {Down(KeyLeft), Up(KeyLeft)}}, {20, {Down(KeyS), Up(KeyS)}}});
  WaitKeyPress();
  ProcessMessage();
  EXPECT_THAT(ReadKeys(), ElementsAre(KeyLeft));
  EXPECT_THAT(ReadKeys(), IsEmpty());
  WaitMillis(30);
  EXPECT_THAT(ReadKeys(), ElementsAre(KeyS));
  EXPECT_THAT(ReadKeys(), IsEmpty());
}

// A key that stays down blocks the tap at 5 ms until everything is up again. In "rolled over" the
// second key goes down before the first comes up, so no moment is free before 9 ms. The stick
// still counts as pushed at 19000, which keeps trembling around 20000 from making new presses, and
// is let go by 9000.
TEST_F(Input, OnlyAPressMadeWithEverythingUpEndsTheWait) {
  const Burst tap = {5, {Down(KeyUp), Up(KeyUp)}};
  ExpectIgnored({
      {"tapped before", {{0, tap.events}}},
      {"repeating", {{0, {Down(KeyUp)}}, {5, {Down(KeyUp)}}, {9, {Up(KeyUp)}}}},
      {"rolled over", {{0, {Down(Key1)}}, {5, {Down(Key2), Up(Key1)}}, {9, {Up(Key2)}}}},
      {"found down", {{2, {FoundDown(Key1)}}, {3, {Down(Key1)}}, tap, {9, {Up(Key1)}}}},
      {"mouse held", {{0, {Down(Mouse)}}, tap, {9, {Up(Mouse)}}}},
      {"stick trembling",
       {{0, {Axis(0, 0), Axis(0, 21000)}},
        {2, {Axis(0, 19000), Axis(0, 21000)}},
        tap,
        {9, {Axis(0, 9000)}}}},
  });
}

// The lock key gets no Up, so it still reads as down when the arrow ends the wait.
TEST_F(Input, LockKeysNeitherEndNorBlockAWait) {
  for (int lock : {CapsLock, Kana, Kanji}) {
    ExpectWaits({{"lock", {{5, {Down(lock)}}, {9, {Down(KeyUp)}}}, KeyUp, {lock, KeyUp}}});
  }
}

// A trigger may rest at -32768 and a pedal at 32767, so an axis at its end is not by itself a
// press. Unplugging the pad has to let go of its button and stick, since no release will follow.
TEST_F(Input, AnIdlePadNeverBlocksTheKeyboard) {
  ExpectIgnored({
      {"trigger at rest", {{5, {Axis(2, 0), Axis(2, -32768)}}}},
      {"pedal at rest", {{5, {Axis(1, 32767), Axis(1, 0), Axis(1, 32767)}}}},
      {"drift", {{5, {Axis(0, 3000), Axis(0, -9000)}}}},
      {"unplugged", {{0, {Down(PadButton), Axis(0, 0), Axis(0, 32767)}}, {5, {Unplugged}}}},
  });
}

TEST_F(Input, KeypadServesAsReturnAndWithoutNumLockAsArrows) {
  const std::pair<int, int> arrows[] = {
      {0x48, KeyUp}, {0x4B, KeyLeft}, {0x4D, KeyRight}, {0x50, KeyDown}};
  for (const auto& [keypad, arrow] : arrows) {
    ExpectWaits({{"Num Lock off", {{5, {Down(keypad, false)}}}, arrow, {arrow}},
                 {"Num Lock on", {{5, {Down(keypad, true)}}}, keypad, {keypad}}});
  }
  ExpectWaits({{"Enter, off", {{5, {Down(KeypadEnter, false)}}}, KeyReturn, {KeyReturn}},
               {"Enter, on", {{5, {Down(KeypadEnter, true)}}}, KeyReturn, {KeyReturn}}});

  Start({{0, {Down(KeyReturn), Down(KeypadEnter)}}, {5, {Up(KeypadEnter)}}});
  // This reading uses up the remembered presses, so the next one shows only what is still held.
  // Both keys count as Return, and releasing one must not release the other.
  ReadKeys();
  WaitMillis(9);
  EXPECT_THAT(ReadKeys(), ElementsAre(KeyReturn));
}

// A release that happens elsewhere is not reported, so losing the focus lets go of everything. A
// press that comes with the focus or soon after it, such as the click 25 ms later, belongs to the
// switch and is no answer, while Left at 100 ms counts again.
TEST_F(Input, ChangingFocusNeitherSticksAKeyNorAnswers) {
  ExpectIgnored({
      {"released elsewhere",
       {{0, {Down(KeyUp), Down(Mouse)}}, {5, {FocusLost}}, {9, {FocusGained}}}},
      {"tabbed back", {{2, {FocusLost}}, {5, {FocusGained, Down(Key1)}}, {9, {Up(Key1)}}}},
      {"away and back at once", {{5, {FocusLost, FocusGained, Down(Key1)}}, {9, {Up(Key1)}}}},
      {"clicked back", {{2, {FocusLost}}, {5, {FocusGained}}, {30, {Down(Mouse), Up(Mouse)}}}},
      {"pressed without the focus", {{2, {FocusLost}}, {5, {Down(KeyUp)}}, {9, {FocusGained}}}},
      {"still down on return",
       {{2, {FocusLost, Down(Mouse)}},
        {5, {FocusGained}},
        {7, {Down(KeyUp), Up(KeyUp)}},
        {9, {Up(Mouse)}}}},
      {"pad used elsewhere",
       {{2, {FocusLost}}, {5, {Down(PadButton), Up(PadButton)}}, {9, {FocusGained}}}},
      {"stick used elsewhere",
       {{2, {Axis(0, 0), FocusLost}}, {5, {Axis(0, 32767), Axis(0, 0)}}, {9, {FocusGained}}}},
  });
  // A press just before the focus is lost still counts, but the wait returns only at 9 ms, when
  // the focus is back, and the key can still be read then.
  ExpectWaits({{"answered just before",
                {{5, {Down(KeyUp), FocusLost}}, {9, {FocusGained}}},
                KeyUp,
                {KeyUp}}});
}

// The burst that closes the window also releases Up and presses Left, yet neither may change what
// is read.
TEST_F(Input, AClosedWindowKeepsTheLastReading) {
  Start({{0, {Down(KeyUp)}}, {5, {Up(KeyUp), Down(KeyLeft), {Event::Closed}}}});
  EXPECT_THAT(ReadKeys(), ElementsAre(KeyUp));
  EXPECT_EQ(WaitKeyPress(), 0);
  EXPECT_THAT(ReadKeys(), ElementsAre(KeyUp));
}

TEST_F(Input, WaitingSleepsUntilSomethingHappens) {
  Start({{60000, {Down(KeyUp)}}, {60080, {Up(KeyUp)}}});
  WaitKeyPress();
  WaitMillis(1000);
  EXPECT_EQ(GetMillis(0), 61000) << "an event must not cut a timed wait short";
  // The two waits span 61 seconds, so a loop that polled would wake far more than ten times.
  EXPECT_LT(Host.wakeUps, 10);
}

}  // namespace
