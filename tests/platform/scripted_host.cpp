/*
 * Stands in for the operating system behind the platform: it answers each host call from the
 * global Host and records there what the platform asked for. NextBurst and ShowFrame move the
 * clock, so tests run without real waiting and with the same times on every run. Start loads a
 * script, the platform's waits take bursts from its front, and the frames shown collect in
 * Host.frames.
 */
#include "tests/platform/scripted_host.h"

#include <algorithm>
#include <cstdio>

using namespace std::chrono_literals;

void PlatformTest::SetUp() {
  Host = {};
  std::filesystem::current_path(directory_.Path());
}

void PlatformTest::TearDown() {
  EndPlatform();
  // The test's directory has to be left before directory_ is destroyed.
  std::filesystem::current_path(home_);
}

void PlatformTest::Start(std::deque<Burst> script) {
  EndPlatform();
  // The focus arrives at -1000 ms and ProcessMessage takes it in, so at 0 ms it is a second old
  // and early presses do not count as part of the switch.
  Host = {.script = {{-1000, {{host::Event::FocusGained}}}}, .now = -1s};
  ASSERT_EQ(InitPlatform(), 0);
  ASSERT_EQ(ProcessMessage(), 0);
  Host.now = 0s;
  Host.script = std::move(script);
}

namespace host {

const char* const DisplayRemedy = "Find a display.";
const char* const FontRemedy = "Find a font.";

bool TakeOneCopyLock() { return Host.locked = Host.lockIsFree; }

bool OpenWindow(const std::string& caption, int iconResource) {
  Host.caption = caption;
  Host.iconResource = iconResource;
  return Host.windowOpen = Host.hasDisplay;
}

const Font* OpenFont(const std::string& face, int cellHeight, int weight) {
  // A deque keeps its elements in place as it grows, so the pointers given out earlier stay valid.
  return Host.hasFonts ? &Host.fonts.emplace_back(Font{face, cellHeight, weight}) : nullptr;
}

void CloseAll() {
  Host.locked = false;
  Host.windowOpen = false;
  Host.fonts.clear();
}

std::vector<Event> NextBurst(Timeout timeout) {
  EXPECT_TRUE(Host.windowOpen);
  ++Host.wakeUps;
  // A burst due within the timeout is delivered early: at 0 ms with a timeout of 9, one at 5
  // returns at 5. Only a wait that runs out adds the overshoot.
  if (timeout && (Host.script.empty() || Host.script.front().atMs * 1ms > Host.now + *timeout)) {
    EXPECT_GE(*timeout, 0ms);
    if (*timeout > 0ms) Host.now += *timeout + Host.overshoot;
    return {};
  }
  if (Host.script.empty()) return {{Event::Closed}};
  const Burst burst = Host.script.front();
  Host.script.pop_front();
  // A burst that is overdue must not turn the clock back.
  Host.now = std::max<std::chrono::microseconds>(Host.now, burst.atMs * 1ms);
  return burst.events;
}

void ShowFrame(std::span<const TextLine> lines) {
  EXPECT_TRUE(Host.windowOpen);
  // At 5 ms with a blank every 16.6 ms the frame shows at 16.6 ms. A frame presented exactly on a
  // blank waits for the next one.
  if (Host.blankEvery > 0us) Host.now += Host.blankEvery - Host.now % Host.blankEvery;
  Host.frames.push_back({Host.now, {lines.begin(), lines.end()}});
}

int RefreshRate() { return Host.refreshRate; }

bool RenameOver(const char* from, const char* to) { return std::rename(from, to) == 0; }

std::chrono::microseconds Now() { return Host.now; }

}  // namespace host
