// The Linux host's text, drawn off screen with the window tests' fonts.

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "platform/linux/text.h"
#include "platform/owned.h"

namespace {

constexpr unsigned Ink = 0x96B4FF;
constexpr const char* Mincho = "\x82\x6C\x82\x72\x81\x40\x96\xBE\x92\xA9";

using Pixels = std::set<std::pair<int, int>>;  // as y, x

// Draws one line on a black canvas and returns the pixels that have exactly the ink's colour. The
// fonts are opened and closed in every call, so no call depends on an earlier one.
Pixels Draw(int x, int y, const std::string& text, int cellHeight = 33, int weight = 600) {
  const host::Owned<SDL_Surface, SDL_FreeSurface> canvas(
      SDL_CreateRGBSurfaceWithFormat(0, 640, 480, 32, SDL_PIXELFORMAT_XRGB8888));
  // This must come before OpenFont, so that the font is looked up among the test fonts.
  setenv("FONTCONFIG_FILE", FONTS_FILE, /*replace=*/1);
  const host::Font* font = host::OpenFont(Mincho, cellHeight, weight);
  if (font == nullptr) throw std::runtime_error(host::FontRemedy);
  host::DrawLine({x, y, text, Ink, font}, canvas.get());
  host::CloseFonts();

  Pixels inked;
  for (int i = 0; i < 640 * 480; ++i) {
    // The mask drops the unused top byte of XRGB8888.
    const Uint32 color = static_cast<Uint32*>(canvas->pixels)[i] & 0xFFFFFF;
    if (color == Ink) inked.emplace(i / 640, i % 640);
    EXPECT_TRUE(color == Ink || color == 0) << "smoothed";
  }
  return inked;
}

TEST(LinuxText, KanjiFillTheirCellAndAreBolderWhenAsked) {
  for (int size : {18, 33}) {
    const Pixels bold = Draw(100, 100, "\x95\x62", size, 600);  // 秒
    ASSERT_FALSE(bold.empty());
    EXPECT_NEAR(bold.begin()->first, 102, 2);
    // For a cell of 33 the lowest ink may lie in rows 128 to 132.
    EXPECT_NEAR(bold.rbegin()->first, 100 + size - 3, 2);
    EXPECT_GT(bold.size(), Draw(100, 100, "\x95\x62", size, 300).size());
  }
}

TEST(LinuxText, EveryByteTakesOneColumnEvenIfItIsNoCharacter) {
  // A column is 17 pixels wide at the default cell height of 33. Both texts below put four bytes
  // before the W, valid or not, so it lands at 4 * 17 = 68.
  const Pixels fifthColumn = Draw(4 * 17, 0, "W");
  EXPECT_EQ(Draw(0, 0, "\x81\x40  W"), fifthColumn);
  EXPECT_EQ(Draw(0, 0, "\xFF\x81 \xFDW\x82"), fifthColumn);
}

TEST(LinuxText, IsClippedAtTheEdges) {
  // Starting at -34 hides exactly two columns. From 0, 38 columns of 17 pixels reach 646 and so
  // cover the width of 640.
  EXPECT_EQ(Draw(-34, -5, std::string(100000, 'W')), Draw(0, -5, std::string(38, 'W')));
}

}  // namespace
