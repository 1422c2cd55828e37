#include "platform/drawing.h"

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <vector>

#include "platform/events.h"
#include "platform/host.h"
#include "platform/platform.h"

using namespace std::chrono_literals;
using std::chrono::microseconds;

namespace platform {
namespace {

// "ＭＳ ゴシック", spelled out because <chrono> does not compile as code page 932.
constexpr const char* DefaultFace = "\x82\x6C\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4E";
constexpr int WeightPerThickness = 100;
constexpr int MaxThickness = 10;
constexpr int UnknownRefreshRate = 60;
constexpr microseconds WaitOvershoot = 3ms;
constexpr int FormattedTextBytes = 1024;  // many times what fits across the window

struct DrawingState {
  int defaultSize = 16;
  int defaultThickness = 6;
  const host::Font* defaultFont = nullptr;
  std::vector<const host::Font*> fonts;    // indexed by handle
  std::vector<host::TextLine> backBuffer;  // a frame is nothing but text on black
  microseconds nextFrameDue = 0us;
} Drawing;

const host::Font* OpenFont(const char* face, int size, int thickness) {
  if (size <= 0 || thickness < 0 || thickness > MaxThickness) return nullptr;
  return host::OpenFont(face, size, thickness * WeightPerThickness);
}

int SetDefaultFont(int size, int thickness) {
  if (!WindowIsOpen()) return -1;
  if (size == Drawing.defaultSize && thickness == Drawing.defaultThickness) return 0;
  const host::Font* font = OpenFont(DefaultFace, size, thickness);
  if (font == nullptr) return -1;
  Drawing.defaultSize = size;
  Drawing.defaultThickness = thickness;
  Drawing.defaultFont = font;
  return 0;
}

int DrawLine(int x, int y, const char* text, Color color, const host::Font* font) {
  if (!HandleEvents()) return -1;
  Drawing.backBuffer.push_back({x, y, text, color, font});
  return 0;
}

// The least time between two frames. A host cannot tell whether its vertical blank is real, so the
// clock always paces too: just faster than the display's rounded rate, so that a real blank leads.
microseconds FrameSpacing() {
  const int rate = host::RefreshRate();
  return microseconds(1s) / (rate > 0 ? rate + 1 : UnknownRefreshRate);
}

}  // namespace

bool StartDrawing() {
  Drawing.defaultFont = OpenFont(DefaultFace, Drawing.defaultSize, Drawing.defaultThickness);
  return Drawing.defaultFont != nullptr;
}

void StopDrawing() { Drawing = {}; }

}  // namespace platform

using namespace platform;

int SetDrawTarget(int target) { return target == BackBuffer ? 0 : -1; }

int ClearScreen() {
  HandleEvents();
  Drawing.backBuffer.clear();
  return 0;
}

int PresentScreen() {
  if (!HandleEventsUntil(Drawing.nextFrameDue)) return -1;
  // A wait that overshoots a little must not delay all later frames, so count from when this frame
  // was due. After a longer gap, start afresh.
  const microseconds now = host::Now();
  const bool onTime = now - Drawing.nextFrameDue <= WaitOvershoot;
  Drawing.nextFrameDue = (onTime ? Drawing.nextFrameDue : now) + FrameSpacing();
  host::ShowFrame(Drawing.backBuffer);
  return 0;
}

Color MakeColor(int red, int green, int blue) { return red << 16 | green << 8 | blue; }

int CreateFontToHandle(const char* face, int size, int thickness, int /*type*/,
                       int /*characterSet*/, int /*edgeSize*/, int /*italic*/, int /*slot*/,
                       int /*id*/) {
  const host::Font* font = WindowIsOpen() ? OpenFont(face, size, thickness) : nullptr;
  if (font == nullptr) return -1;
  Drawing.fonts.push_back(font);
  return static_cast<int>(Drawing.fonts.size()) - 1;
}

int SetDefaultFontSize(int size) { return SetDefaultFont(size, Drawing.defaultThickness); }

int SetDefaultFontThickness(int thickness) {
  return SetDefaultFont(Drawing.defaultSize, thickness);
}

int DrawTextAt(int x, int y, const char* text, Color color, Color /*edgeColor*/) {
  return DrawLine(x, y, text, color, Drawing.defaultFont);
}

int DrawTextWithFont(int x, int y, const char* text, Color color, int font, Color /*edgeColor*/,
                     int /*vertical*/) {
  if (font < 0 || font >= std::ssize(Drawing.fonts)) return -1;
  return DrawLine(x, y, text, color, Drawing.fonts[font]);
}

int DrawFormattedText(int x, int y, Color color, const char* format, ...) {
  char text[FormattedTextBytes];
  std::va_list values;
  va_start(values, format);
  const int length = std::vsnprintf(text, sizeof text, format, values);
  va_end(values);
  return length < 0 ? -1 : DrawTextAt(x, y, text, color);
}
