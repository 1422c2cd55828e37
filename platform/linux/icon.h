#pragma once

#include <SDL.h>

namespace host {

// Gives the window the built-in icon with that resource number, if there is one.
void SetIcon(SDL_Window* window, int iconResource);

}  // namespace host
