// Fonts from fontconfig, drawn by SDL_ttf.
#pragma once

#include <SDL.h>

#include "platform/host.h"

namespace host {

std::string ToUtf8(const std::string& cp932);

void DrawLine(const TextLine& line, SDL_Surface* canvas);

void CloseFonts();

}  // namespace host
