/*
 * Checks the platform's life from start to end: opening, failing, logging, pausing while the
 * window is away, closing, the clock and random numbers. The tests set faults and events in Host,
 * call the platform and then look at Host's state, the clock or the files in the test's own
 * directory.
 */
#include <fstream>
#include <functional>
#include <map>

#include "tests/platform/scripted_host.h"

namespace {

using namespace std::chrono_literals;
using host::Event;
using testing::MatchesRegex;

using Platform = PlatformTest;

// These calls must pause while the window is away and return at once when it is closed. Two tests
// run through the whole table, so a call added here is checked for both.
const std::map<std::string, std::function<void()>> HeldCalls = {
    {"ProcessMessage", ProcessMessage},
    {"ClearScreen", ClearScreen},
    {"DrawTextAt", [] { DrawTextAt(0, 0, "a", 0); }},
    {"PresentScreen", PresentScreen},
    {"WaitMillis", [] { WaitMillis(1000); }},
    {"ReadAllKeys",
     [] {
       KeyArray keys;
       ReadAllKeys(keys);
     }},
};

TEST_F(Platform, OpensWithItsCaptionAndIconAndReleasesAllAtTheEnd) {
  // Both are set before the start, which first ends the platform and replaces Host, so the
  // platform itself has to keep them.
  SetWindowTitle("Caption");
  SetWindowIcon(102);
  Start();
  EXPECT_EQ(Host.caption, "Caption");
  EXPECT_EQ(Host.iconResource, 102);
  EXPECT_EQ(SetDrawTarget(BackBuffer), 0);
  EndPlatform();
  EXPECT_FALSE(Host.windowOpen || Host.locked);
}

TEST_F(Platform, AFailedStartGivesCauseAndRemedyInOneLine) {
  // Each pattern allows only one newline, at the end, so the message must be a single line. It has
  // to be the same kind of line on stderr and in the log.
  const std::pair<ScriptedHost, const char*> cases[] = {
      {{.lockIsFree = false}, "[^\n]*another copy[^\n]*Close that one first.\n"},
      {{.hasDisplay = false}, "[^\n]*no display[^\n]*Find a display.\n"},
      {{.hasFonts = false}, "[^\n]*Japanese[^\n]*Find a font.\n"},
  };
  for (const auto& [host, line] : cases) {
    Host = host;
    testing::internal::CaptureStderr();
    EXPECT_EQ(InitPlatform(), -1);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), MatchesRegex(line));
    EXPECT_THAT(ReadFile("Log.txt"), MatchesRegex(line));
    EXPECT_FALSE(Host.windowOpen || Host.locked);
  }
}

TEST_F(Platform, TheLogIsNeverWrittenThroughALinkAndNeverNeeded) {
  std::ofstream("precious") << "precious";
  // "absent" is a dangling link: writing through it would create the file.
  for (const char* target : {"precious", "absent"}) {
    std::filesystem::create_symlink(target, "Log.txt");
    Start();
    EXPECT_EQ(ReadFile("Log.txt"), "Zapfiro started.\n");
    // create_symlink throws if the name is taken, so the log has to go before the next round.
    std::filesystem::remove("Log.txt");
  }
  EXPECT_EQ(ReadFile("precious"), "precious");
  EXPECT_FALSE(std::filesystem::exists("absent"));

  std::filesystem::create_directory("Log.txt");
  Start();
  // The two entries are "precious" and the directory Log.txt, so a temporary file left by the
  // failed log would make three.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 2) << "litter";
}

TEST_F(Platform, CallsAreHeldUntilTheWindowIsBackOrClosed) {
  // In the second script the focus returns at 9 ms, but the window is still minimised, so the
  // calls stay held until it is restored at 5000 ms.
  const std::deque<Burst> scripts[] = {
      {{0, {{Event::FocusLost}}}, {5000, {{Event::FocusGained}}}},
      {{0, {{Event::Minimised}}}, {9, {{Event::FocusGained}}}, {5000, {{Event::Restored}}}},
      {{0, {{Event::FocusLost}}}, {5000, {{Event::Closed}}}},
  };
  for (const auto& [name, call] : HeldCalls) {
    for (const auto& script : scripts) {
      Start(script);
      call();
      EXPECT_EQ(GetMillis(0), 5000) << name;
      for (const ShownFrame& frame : Host.frames) EXPECT_EQ(frame.time, 5s);
    }
  }
}

// The wait ends at 300 ms instead of 1000, and no later call may move the clock. The second round
// runs after EndPlatform, when the calls must still return at once.
TEST_F(Platform, ClosingCutsAWaitShortAndEveryCallReturnsAtOnce) {
  Start({{300, {{Event::Closed}}}, {900, {{Event::FocusGained}}}});
  WaitMillis(1000);
  for (int round = 0; round < 2; ++round) {
    for (const auto& [name, call] : HeldCalls) call();
    EXPECT_EQ(ProcessMessage(), -1);
    EXPECT_EQ(WaitKeyPress(), 0);
    EXPECT_EQ(SetDefaultFontSize(33), -1);
    EndPlatform();
  }
  EXPECT_EQ(GetMillis(0), 300);
  EXPECT_TRUE(Host.frames.empty());
}

TEST_F(Platform, TheClockWrapsAt32Bits) {
  // 0x1'0000'0005 is 2^32 + 5, so 32 bits keep the 5, and the 999 µs are cut off, not rounded up.
  Host.now = 0x1'0000'0005 * 1ms + 999us;
  EXPECT_EQ(GetMillis(0), 5);
}

TEST_F(Platform, RandomNumbersCoverTheirRangeEvenlyAndDifferByStart) {
  std::map<int, int> counts[2];
  for (auto& count : counts) {
    // A later clock gives the second start other numbers.
    Host.now += 1s;
    InitPlatform();
    // GetRandom(6) includes 6, which makes seven values, so 7000 draws give about 1000 of each.
    for (int i = 0; i < 7000; ++i) ++count[GetRandom(6)];
    EXPECT_EQ(count.size(), 7U);
    for (int value = 0; value <= 6; ++value) EXPECT_NEAR(count[value], 1000, 150);
    EndPlatform();
  }
  EXPECT_NE(counts[0], counts[1]);
}

}  // namespace
