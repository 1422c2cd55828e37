/*
 * Checks what reaches the screen and when, by drawing through the platform and reading the frames
 * that the scripted host was given. Texts collect in a back buffer, and PresentScreen hands them
 * to the host, which stamps each frame with its own clock. That clock moves only when the platform
 * waits or the display has a blank, so the pacing tests give exact times.
 */
#include "tests/platform/scripted_host.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Pointee;

using Drawing = PlatformTest;

int CreateFont(int size, int thickness) {
  return CreateFontToHandle("Face", size, thickness, 0, -1, -1, 0, -1, -1);
}

auto Says(const char* text) { return Field(&host::TextLine::text, text); }

// Presents a first frame, then returns the time that `count` more take.
std::chrono::microseconds TimeOfFrames(int count) {
  // This frame uses up whatever wait is due, so the measured span holds only the paced frames
  // after it.
  PresentScreen();
  const auto start = Host.frames.back().time;
  for (int i = 0; i < count; ++i) PresentScreen();
  return Host.frames.back().time - start;
}

TEST_F(Drawing, TextsKeepTheFontTheyWereDrawnIn) {
  Start();
  const char* gothic = "\x82\x6C\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4E";
  // DrawTextAt must not treat its text as a format, so "%d" stays as it is. The colour packs as
  // 150 = 0x96, 180 = 0xB4, 255 = 0xFF.
  DrawTextAt(-5, 2, "%d", MakeColor(150, 180, 255));
  // The new defaults apply to later texts only: the first line keeps 16 and 600. A thickness
  // counts in hundreds of weight, so 9 becomes 900.
  SetDefaultFontSize(33);
  SetDefaultFontThickness(9);
  DrawFormattedText(3, 4, 0x123, "%.3f %d", 1.5, 7);
  DrawTextWithFont(5, 6, "c", 0x456, CreateFont(18, 3));
  PresentScreen();
  EXPECT_THAT(Host.frames.back().lines,
              ElementsAre(FieldsAre(-5, 2, "%d", 0x96B4FF, Pointee(FieldsAre(gothic, 16, 600))),
                          FieldsAre(3, 4, "1.500 7", 0x123, Pointee(FieldsAre(gothic, 33, 900))),
                          FieldsAre(5, 6, "c", 0x456, Pointee(FieldsAre("Face", 18, 300)))));
}

TEST_F(Drawing, TheBackBufferOutlastsAPresentUntilItIsCleared) {
  Start();
  DrawTextAt(0, 0, "a", 0);
  PresentScreen();
  DrawTextAt(0, 0, "b", 0);
  PresentScreen();
  ClearScreen();
  // Clearing presents nothing by itself, so there are still two frames here.
  ASSERT_EQ(Host.frames.size(), 2U);
  EXPECT_THAT(Host.frames[1].lines, ElementsAre(Says("a"), Says("b")));
  PresentScreen();
  EXPECT_THAT(Host.frames.back().lines, IsEmpty());
}

TEST_F(Drawing, BadFontsDrawNothingAndLongTextsAreCut) {
  Start();
  const int lastFont = CreateFont(18, 3);
  EXPECT_EQ(CreateFont(0, 3), -1);
  Host.hasFonts = false;
  EXPECT_EQ(CreateFont(18, 3), -1);
  EXPECT_EQ(SetDefaultFontSize(33), -1);
  // The failed attempts must not use up a handle, so lastFont + 1 is still unknown.
  for (int font : {-1, lastFont + 1}) EXPECT_EQ(DrawTextWithFont(0, 0, "a", 0, font), -1);
  DrawFormattedText(0, 0, 0, "%s", std::string(100000, 'x').c_str());
  PresentScreen();
  ASSERT_EQ(Host.frames.back().lines.size(), 1U);
  EXPECT_THAT(Host.frames.back().lines[0].text, testing::StartsWith(std::string(80, 'x')));
  // The failed SetDefaultFontSize(33) must leave the old default in use.
  EXPECT_EQ(Host.frames.back().lines[0].font->cellHeight, 16);
}

TEST_F(Drawing, WithoutABlankTheClockKeepsTheDisplaysPace) {
  for (const auto& [reported, actual] : {std::pair(0, 60), {60, 60}, {144, 144}}) {
    Start();
    Host.refreshRate = reported;
    // Every timed wait returns 0.9 ms late. If that added up, 60 frames would take 54 ms too long,
    // beyond the 20 ms allowed.
    Host.overshoot = 900us;
    EXPECT_NEAR(std::chrono::duration<double>(TimeOfFrames(actual)).count(), 1.0, 0.02) << reported;
  }
}

TEST_F(Drawing, ARealBlankSetsThePace) {
  // The first two blanks come a little faster than the rounded rate says.
  for (const auto& [reported, blankEvery] :
       {std::pair(59, 16683us), {60, 16600us}, {144, 6944us}}) {
    Start();
    Host.refreshRate = reported;
    Host.blankEvery = blankEvery;
    Host.overshoot = 900us;
    // The division rounds down, so the frames must take at least 1000 blanks and less than 1001: a
    // single missed blank fails.
    EXPECT_EQ(TimeOfFrames(1000) / blankEvery, 1000) << reported;
  }
}

TEST_F(Drawing, AFrameAfterAWaitShowsAtOnceAndEarnsNoHeadStart) {
  Start();
  PresentScreen();
  WaitMillis(505);
  // The first frame comes at once at 505 ms. The half second without frames is no credit, so the
  // one after it still waits its full turn.
  EXPECT_GE(TimeOfFrames(1), 16ms);
  EXPECT_EQ(Host.frames[1].time, 505ms);
}

}  // namespace
