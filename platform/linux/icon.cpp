/*
 * Converts the built-in icon file from 256-colour rows into a 32 by 32 SDL surface and gives that
 * to the window. The offsets are worked out at compile time, and SetIcon follows them from each
 * pixel to its palette entry.
 */
#include "platform/linux/icon.h"

#include <array>

#include "platform/owned.h"

namespace host {
namespace {

constexpr int IconResource = 102;
constexpr unsigned char IconFile[] = {
#include "zapfiro.ico.inc"
};

// The file holds one opaque picture: its headers, 256 colours, then its rows from the bottom up.
constexpr int Side = 32;
constexpr int ColorBytes = 4;
constexpr int PaletteOffset = 6 + 16 + 40;
constexpr int PixelsOffset = PaletteOffset + 256 * ColorBytes;
// 62 + 1024 puts the pixels at 1086. With 1024 bytes of them and 128 of mask, the file must be
// 2238 bytes, or the offsets would not fit it.
static_assert(sizeof IconFile == PixelsOffset + Side * Side + Side * Side / 8);

}  // namespace

void SetIcon(SDL_Window* window, int iconResource) {
  if (iconResource != IconResource) return;
  std::array<Uint32, static_cast<std::size_t>(Side) * Side> pixels{};
  for (int y = 0; y < Side; ++y) {
    for (int x = 0; x < Side; ++x) {
      const int index = IconFile[PixelsOffset + (Side - 1 - y) * Side + x];
      const unsigned char* blueGreenRed = &IconFile[PaletteOffset + index * ColorBytes];
      pixels[y * Side + x] = blueGreenRed[2] << 16 | blueGreenRed[1] << 8 | blueGreenRed[0];
    }
  }
  // The surface borrows the pixels, so the array is declared first and outlives it.
  const Owned<SDL_Surface, SDL_FreeSurface> icon(SDL_CreateRGBSurfaceWithFormatFrom(
      pixels.data(), Side, Side, 32, Side * ColorBytes, SDL_PIXELFORMAT_XRGB8888));
  SDL_SetWindowIcon(window, icon.get());
}

}  // namespace host
