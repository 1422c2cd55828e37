/*
 * Stands in for the platform that the game calls, so that a test can run WinMain without a window,
 * a clock or a keyboard. The functions share Now, which Play sets up afresh: each one notes its
 * call through Record, and drawing collects lines in a back buffer that PresentScreen copies into
 * the frames. WaitKeyPress drives the script, supplying the next press for ReadAllKeys to deliver.
 * When no press is left it closes the window, ProcessMessage reports that, and the game ends.
 */
#include "tests/game/scripted_platform.h"

#include <iconv.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace {

// MakeColor returns this and Draw expects it, so text in any other color fails the test.
constexpr Color ScriptedColor = 777;
constexpr int ScriptedFont = 42;
constexpr std::size_t RunawayCalls = 1'000'000;

struct Stage {
  // A copy of the test's script, whose clockMs moves on as the game waits.
  Script script;
  Recording recording;
  Frame backBuffer;
  Keys unreadPress;
  std::size_t pressesMade = 0;
  std::size_t numbersDrawn = 0;
  bool closed = false;
} Now;

// References to the game's globals, so that assigning to the tuple sets them. One left out here
// would carry its value from one Play into the next.
auto WholeState() {
  return std::tie(GameState, PlayMode, KeyState, TextColor, MenuFont, RunStartMs, RunEndMs,
                  MissCount, BestRecordMs, TitleCursorY, TitleShown, PromptKind, PromptX, PromptY,
                  AbortRequested, ResultCursorY);
}

// Copies, taken before main runs. Initial values that need code to run might not be set yet, since
// the order between source files is not fixed.
const auto FreshState =
    std::apply([](auto... values) { return std::tuple(values...); }, WholeState());

std::string FromCp932(std::string text) {
  // One byte becomes at most three: a half-width katakana is one byte in code page 932 and three
  // in UTF-8.
  std::string utf8(3 * text.size(), '\0');
  char* in = text.data();
  char* out = utf8.data();
  std::size_t inLeft = text.size();
  std::size_t outLeft = utf8.size();
  iconv_t converter = iconv_open("UTF-8", "CP932");
  // Moves the pointers and counts down what is left; it stops at a byte it cannot convert, and
  // inLeft then stays above 0.
  iconv(converter, &in, &inLeft, &out, &outLeft);
  iconv_close(converter);
  EXPECT_EQ(inLeft, 0U) << "a text is not code page 932";
  return utf8.substr(0, utf8.size() - outLeft);
}

// Notes a call and returns the result that the script sets for it, or else the usual one.
int Record(const std::string& name, int usualResult, const auto&... arguments) {
  std::ostringstream call;
  // Empty before the first argument and a comma before the others. A call without arguments never
  // reads it.
  [[maybe_unused]] const char* separator = "";
  call << name << '(';
  ((call << std::exchange(separator, ", ") << arguments), ...);
  call << ')';

  const std::string& closeDuring = Now.script.closeDuring;
  // The prefix is matched against the call with its arguments. The caller has already worked out
  // usualResult, so a ProcessMessage that closes the window reports it only from the next call on.
  if (!closeDuring.empty() && call.str().starts_with(closeDuring)) Now.closed = true;
  Now.recording.calls.emplace_back(call.str());
  // Leaves WinMain by exception, so a game stuck in its loop fails the test instead of hanging it.
  if (Now.recording.calls.size() > RunawayCalls) throw std::runtime_error("the game never ends");
  return Now.script.results.contains(name) ? Now.script.results[name] : usualResult;
}

void Draw(int x, int y, const char* font, const char* text, Color color) {
  EXPECT_EQ(color, ScriptedColor);
  Now.backBuffer.emplace_back(std::to_string(x) + "," + std::to_string(y) + " " + font + " " +
                              FromCp932(text));
}

}  // namespace

Lines Recording::CallsFrom(const std::string& prefix, std::size_t count) const {
  Lines found;
  for (const Line& call : calls) {
    // After the first match every call is taken, whatever its name. An empty prefix matches the
    // very first call.
    if (found.size() < count && (!found.empty() || call.starts_with(prefix))) found.push_back(call);
  }
  return found;
}

// The order matters: setUp changes globals that the reset would otherwise overwrite.
Recording Play(const Script& script) {
  Now = {.script = script};
  WholeState() = FreshState;
  if (script.setUp) script.setUp();
  Now.recording.exitCode = WinMain(nullptr, nullptr, nullptr, 0);
  return Now.recording;
}

int SetWindowTitle(const char* text) { return Record(__func__, 0, text); }
int SetWindowIcon(int resourceId) { return Record(__func__, 0, resourceId); }
int ChangeWindowMode(int mode) { return Record(__func__, 0, mode); }
int InitPlatform() { return Record(__func__, 0); }
int ProcessMessage() { return Record(__func__, Now.closed ? -1 : 0); }
int EndPlatform() { return Record(__func__, 0); }
int SetDrawTarget(int target) { return Record(__func__, 0, target); }
int SetDefaultFontSize(int size) { return Record(__func__, 0, size); }
int SetDefaultFontThickness(int thickness) { return Record(__func__, 0, thickness); }
// No real time passes; only the scripted clock moves.
int WaitMillis(int milliseconds) {
  Now.script.clockMs += milliseconds;
  return Record(__func__, 0, milliseconds);
}

int ClearScreen() {
  Now.backBuffer.clear();
  return Record(__func__, 0);
}

// The back buffer keeps its lines, so without a ClearScreen the next frame would hold them too.
int PresentScreen() {
  Now.recording.frames.push_back(Now.backBuffer);
  return Record(__func__, 0);
}

Color MakeColor(int red, int green, int blue) {
  return Record(__func__, ScriptedColor, red, green, blue);
}

int CreateFontToHandle(const char* face, int size, int thickness, int type, int characterSet,
                       int edgeSize, int italic, int slot, int id) {
  return Record(__func__, ScriptedFont, FromCp932(face), size, thickness, type, characterSet,
                edgeSize, italic, slot, id);
}

int DrawTextAt(int x, int y, const char* text, Color color, Color edgeColor) {
  EXPECT_EQ(edgeColor, 0U);
  Draw(x, y, "large", text, color);
  return Record(__func__, 0, x, y, FromCp932(text));
}

int DrawTextWithFont(int x, int y, const char* text, Color color, int font, Color edgeColor,
                     int vertical) {
  EXPECT_EQ(edgeColor, 0U);
  EXPECT_EQ(vertical, 0);
  // Text in another font is noted as a call but appears in no frame.
  if (font == ScriptedFont) Draw(x, y, "small", text, color);
  return Record(__func__, 0, x, y, FromCp932(text));
}

int DrawFormattedText(int x, int y, Color color, const char* format, ...) {
  char text[256];
  std::va_list values;
  va_start(values, format);
  std::vsnprintf(text, sizeof text, format, values);
  va_end(values);
  Draw(x, y, "large", text, color);
  // The call is noted with its format, the frame with the finished text.
  return Record(__func__, 0, x, y, FromCp932(format));
}

int ReadAllKeys(KeyArray& keys) {
  keys = {};
  // The exchange empties the press, so a second read without a wait in between finds no keys.
  for (int key : std::exchange(Now.unreadPress, {})) keys[key] = 1;
  // The index of the frame presented last, or -1 before the first.
  const int lastFrame = static_cast<int>(Now.recording.frames.size()) - 1;
  if (std::ranges::count(Now.script.framesWithS, lastFrame) > 0) keys[KeyS] = 1;
  return Record(__func__, 0);
}

// Needs a frame already presented, as that is the screen the player would be looking at. The clock
// moves before onPress and before the keys are ready, so an answer is timed with its own press
// included.
int WaitKeyPress() {
  Now.recording.screens.push_back(Now.recording.frames.back());
  Now.script.clockMs += Now.script.msPerPress;
  if (Now.script.onPress) Now.script.onPress();
  if (Now.pressesMade < Now.script.presses.size()) {
    Now.unreadPress = Now.script.presses[Now.pressesMade++];
  } else {
    Now.closed = true;
  }
  return Record(__func__, -1);
}

int GetMillis(int ignored) {
  return Record(__func__, static_cast<int>(Now.script.clockMs), ignored);
}

// The numbers are given as they are, without regard to max; after the last one each roll is 0.
int GetRandom(int max) {
  const std::vector<int>& numbers = Now.script.random;
  return Record(__func__, Now.numbersDrawn < numbers.size() ? numbers[Now.numbersDrawn++] : 0, max);
}
