// Fonts, the back buffer and the pace of frames.
#pragma once

namespace platform {

// Opens the default font. Fails if no installed font has Japanese.
bool StartDrawing();

// Forgets the fonts and the back buffer.
void StopDrawing();

}  // namespace platform
