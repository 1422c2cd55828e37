// The least that an SDL program needs to show a picture: the yardstick for the game's memory.

#include <SDL.h>

#include "tests/window/picture.h"

int main() {
  const auto [x, y, width, height] = WholeWindow;
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("Zapfiro", x, y, width, height, SDL_WINDOW_HIDDEN);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_XRGB8888,
                                           SDL_TEXTUREACCESS_STREAMING, width, height);
  SDL_Surface* canvas = nullptr;
  // Locking lets the program draw straight into the texture's memory. The picture reaches the
  // texture only when it is unlocked, so canvas must not be used after that.
  if (SDL_LockTextureToSurface(texture, nullptr, &canvas) != 0) return 1;
  SDL_FillRect(canvas, nullptr, TextColor);
  SDL_UnlockTexture(texture);
  // The window stays hidden until its picture is ready.
  SDL_ShowWindow(window);
  // Each event but the last draws the picture again, and between events the program sleeps.
  for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) {
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
  }
  SDL_Quit();
}
