// Fonts and text through GDI.
#pragma once

#include <windows.h>

#include <string>

#include "platform/host.h"

namespace host {

std::wstring ToUtf16(const std::string& cp932);

void DrawLine(const TextLine& line, HDC canvas);

void CloseFonts();

}  // namespace host
