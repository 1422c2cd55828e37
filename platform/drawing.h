// Fonts, the back buffer and the pace of frames.
#pragma once

namespace platform {

// Opens the default font. Fails if no installed font is fit to draw the game.
bool StartDrawing();

// Forgets the fonts and the back buffer.
void StopDrawing();

}  // namespace platform
