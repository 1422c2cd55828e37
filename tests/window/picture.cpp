/*
 * Recognises symbols by where their ink lies, ink being a pixel of exactly TextColor. InkBounds
 * carries the rest: ReadSymbol compares the bounds of parts of a glyph, and LastDigit finds the
 * gaps between characters as columns without ink. Areas must lie within the picture, as pixel
 * access does not check them.
 */
#include "tests/window/picture.h"

#include <algorithm>

namespace {

int Middle(int start, int length) { return start + length / 2; }

// An arrow is broadest towards its head.
Symbol ReadArrow(const Picture& arrow) {
  const int w = arrow.width;
  const int h = arrow.height;
  if (w > h) {
    const bool headLeft =
        arrow.InkBounds({0, 0, w / 3, h}).height > arrow.InkBounds({w - w / 3, 0, w / 3, h}).height;
    return headLeft ? Symbol::Left : Symbol::Right;
  }
  const bool headUp =
      arrow.InkBounds({0, 0, w, h / 3}).width > arrow.InkBounds({0, h - h / 3, w, h / 3}).width;
  return headUp ? Symbol::Up : Symbol::Down;
}

// A little below the middle of its circle, the stroke of a 1 is central, that of a 2 to the left,
// and that of a 3 to the right.
Symbol ReadDigit(const Picture& circle) {
  const int w = circle.width;
  // Looks at a single row and leaves out a fifth of the width on both sides, to keep clear of the
  // circle. In a circle of 40 by 40 this is row 25 from x = 8 to 31; a stroke at 18 with width 4
  // has its middle at 20, so the offset is 0 and the digit a 1.
  const Box stroke = circle.InkBounds({w / 5, circle.height * 5 / 8, w * 3 / 5, 1});
  const int offset = Middle(stroke.x, stroke.width) - Middle(0, w);
  if (offset < -1) return Symbol::Two;
  return offset > 2 ? Symbol::Three : Symbol::One;
}

}  // namespace

bool Picture::IsInk(int x, int y) const { return pixels[y * width + x] == TextColor; }

Picture Picture::Crop(const Box& box) const {
  Picture part = {box.width, box.height, {}};
  for (int y = box.y; y < box.y + box.height; ++y) {
    for (int x = box.x; x < box.x + box.width; ++x) part.pixels.push_back(pixels[y * width + x]);
  }
  return part;
}

Box Picture::InkBounds(const Box& area) const {
  int left = width;
  int top = height;
  int right = -1;
  int bottom = -1;
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) {
      if (!IsInk(x, y)) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x);
      bottom = y;
    }
  }
  return right < 0 ? Box{} : Box{left, top, right - left + 1, bottom - top + 1};
}

Symbol ReadSymbol(const Picture& glyph) {
  // Round means that the shorter side is more than four fifths of the longer: 40 by 36 is a digit,
  // 40 by 30 an arrow.
  const bool round =
      std::min(glyph.width, glyph.height) * 5 > std::max(glyph.width, glyph.height) * 4;
  return round ? ReadDigit(glyph) : ReadArrow(glyph);
}

Picture LastDigit(const Picture& picture, const Box& area) {
  int x = area.x + area.width;
  const auto passLeftOver = [&](bool ink) {
    while (x > area.x && picture.HasInk({x - 1, area.y, 1, area.height}) == ink) --x;
    return x;
  };
  // Walks left from the area's right edge over blank columns and inked ones in turn. The order of
  // these four calls is the order of the characters from the right.
  passLeftOver(false);
  passLeftOver(true);  // "回"
  const int right = passLeftOver(false);
  const int left = passLeftOver(true);
  return picture.Crop(picture.InkBounds({left, area.y, right - left, area.height}));
}
