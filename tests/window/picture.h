// Reading the game's window as a player does: by the shapes on it.
#pragma once

#include <vector>

struct Box {
  int x;
  int y;
  int width;
  int height;
};

constexpr Box WholeWindow = {0, 0, 640, 480};
constexpr unsigned TextColor = 0x96B4FF;

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<unsigned> pixels;  // 0xRRGGBB, row by row

  bool operator==(const Picture&) const = default;

  bool IsInk(int x, int y) const;
  Picture Crop(const Box& box) const;

  // The smallest box around the ink within `area`, without width if there is none.
  Box InkBounds(const Box& area) const;
  bool HasInk(const Box& area) const { return InkBounds(area).width > 0; }
};

enum class Symbol { Left, Right, Up, Down, One, Two, Three };

// Tells a prompt's symbol from a picture that is cropped to its ink.
Symbol ReadSymbol(const Picture& glyph);

// The last digit of a line within `area` that ends in a number and "回", cropped to its ink.
Picture LastDigit(const Picture& picture, const Box& area);
