#include "platform/windows/text.h"

#include <algorithm>
#include <array>
#include <list>
#include <vector>

#include "platform/owned.h"

namespace host {

struct Font {
  Owned<HFONT__, DeleteObject> handle;
};

namespace {

constexpr UINT CodePage = 932;
constexpr WORD MissingGlyph = 0xFFFF;

std::list<Font> Fonts;

bool IsFit(HFONT font) {
  const Owned<HDC__, DeleteDC> context(CreateCompatibleDC(nullptr));
  SelectObject(context.get(), font);
  std::array<WORD, NeededCharacters.size()> glyphs{};
  return GetGlyphIndicesW(context.get(), NeededCharacters.data(), glyphs.size(), glyphs.data(),
                          GGI_MARK_NONEXISTING_GLYPHS) == glyphs.size() &&
         std::ranges::count(glyphs, MissingGlyph) == 0;
}

// GDI answers every request with some font, whatever characters that one has.
const Font* OpenIfFit(const wchar_t* face, int cellHeight, int weight) {
  Owned<HFONT__, DeleteObject> font(
      CreateFontW(cellHeight, /*width=*/0, /*escapement=*/0, /*orientation=*/0, weight,
                  /*italic=*/FALSE, /*underline=*/FALSE, /*strikeOut=*/FALSE, SHIFTJIS_CHARSET,
                  OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, NONANTIALIASED_QUALITY, FIXED_PITCH, face));
  if (!font || !IsFit(font.get())) return nullptr;
  Fonts.push_back({std::move(font)});
  return &Fonts.back();
}

int CALLBACK CollectFamily(const LOGFONTW* family, const TEXTMETRICW* /*metrics*/, DWORD /*type*/,
                           LPARAM families) {
  // NOLINTNEXTLINE(performance-no-int-to-ptr): GDI passes the pointer on as a number.
  reinterpret_cast<std::vector<LOGFONTW>*>(families)->push_back(*family);
  return TRUE;
}

// Returns the installed families that claim to have Japanese, those of fixed pitch first.
std::vector<LOGFONTW> JapaneseFamilies() {
  const Owned<HDC__, DeleteDC> context(CreateCompatibleDC(nullptr));
  LOGFONTW wish = {.lfCharSet = SHIFTJIS_CHARSET};
  std::vector<LOGFONTW> families;
  EnumFontFamiliesExW(context.get(), &wish, CollectFamily, reinterpret_cast<LPARAM>(&families), 0);
  // Those named with "@" are for vertical writing, and would turn the arrows.
  std::erase_if(families, [](const LOGFONTW& family) { return family.lfFaceName[0] == L'@'; });
  std::stable_partition(families.begin(), families.end(), [](const LOGFONTW& family) {
    return (family.lfPitchAndFamily & FIXED_PITCH) != 0;
  });
  return families;
}

}  // namespace

const char* const FontRemedy = "Add the optional feature \"Japanese Supplemental Fonts\".";

const Font* OpenFont(const std::string& face, int cellHeight, int weight) {
  if (const Font* font = OpenIfFit(ToUtf16(face).c_str(), cellHeight, weight)) return font;
  for (const LOGFONTW& family : JapaneseFamilies()) {
    if (const Font* font = OpenIfFit(family.lfFaceName, cellHeight, weight)) return font;
  }
  return nullptr;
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
