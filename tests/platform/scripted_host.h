// A host whose events come from a script and whose clock moves only while the platform waits.
#pragma once

#include <gmock/gmock.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/platform.h"
#include "tests/files.h"

// Events that arrive together. Those at 0 ms have arrived before the test's first call.
struct Burst {
  int atMs;
  std::vector<host::Event> events;
};

struct ShownFrame {
  std::chrono::microseconds time;
  std::vector<host::TextLine> lines;
};

struct host::Font {
  std::string face;
  int cellHeight;
  int weight;
};

struct ScriptedHost {
  std::deque<Burst> script;  // when an endless wait finds it empty, the player closes the window
  bool lockIsFree = true;
  bool hasDisplay = true;
  bool hasFonts = true;
  int refreshRate = 0;
  std::chrono::microseconds blankEvery{};  // 0 for a display without a vertical blank
  std::chrono::microseconds overshoot{};   // how late a timed wait returns

  std::chrono::microseconds now{};
  bool locked = false;
  bool windowOpen = false;
  std::string caption;
  int iconResource = 0;
  std::deque<host::Font> fonts;
  std::vector<ShownFrame> frames;
  int wakeUps = 0;
};

inline ScriptedHost Host;

// Runs each test in an empty directory of its own, for the sake of the log.
class PlatformTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts the platform afresh at 0 ms, with its window focused a while ago.
  static void Start(std::deque<Burst> script = {});

 private:
  std::filesystem::path home_ = std::filesystem::current_path();
  Scratch directory_;
};
