#include "platform/windows/text.h"

#include <list>

#include "platform/owned.h"

namespace host {

struct Font {
  Owned<HFONT__, DeleteObject> handle;
};

namespace {

constexpr UINT CodePage = 932;

std::list<Font> Fonts;

// Asked for Japanese, GDI still answers with some other font if it has none.
bool HasJapanese(HFONT font) {
  const Owned<HDC__, DeleteDC> context(CreateCompatibleDC(nullptr));
  SelectObject(context.get(), font);
  WORD glyph = 0;
  return GetGlyphIndicesW(context.get(), L"あ", 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS) == 1 &&
         glyph != 0xFFFF;
}

}  // namespace

const char* const FontRemedy = "Add the optional feature \"Japanese Supplemental Fonts\".";

const Font* OpenFont(const std::string& face, int cellHeight, int weight) {
  Owned<HFONT__, DeleteObject> font(CreateFontW(
      cellHeight, /*width=*/0, /*escapement=*/0, /*orientation=*/0, weight,
      /*italic=*/FALSE, /*underline=*/FALSE, /*strikeOut=*/FALSE, SHIFTJIS_CHARSET, OUT_TT_PRECIS,
      CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, FIXED_PITCH, ToUtf16(face).c_str()));
  if (!font || !HasJapanese(font.get())) return nullptr;
  Fonts.push_back({std::move(font)});
  return &Fonts.back();
}

void CloseFonts() { Fonts.clear(); }

// A byte that starts no character becomes a stand-in.
std::wstring ToUtf16(const std::string& cp932) {
  const int size = static_cast<int>(cp932.size());
  std::wstring wide(size, L'\0');
  wide.resize(MultiByteToWideChar(CodePage, 0, cp932.data(), size, wide.data(), size));
  return wide;
}

void DrawLine(const TextLine& line, HDC canvas) {
  const std::wstring text = ToUtf16(line.text);
  HGDIOBJ previousFont = SelectObject(canvas, line.font->handle.get());
  SetBkMode(canvas, TRANSPARENT);
  SetTextColor(canvas, RGB(line.color >> 16, line.color >> 8, line.color));
  TextOutW(canvas, line.x, line.y, text.data(), static_cast<int>(text.size()));
  SelectObject(canvas, previousFont);
}

}  // namespace host
