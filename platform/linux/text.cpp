/*
 * Finds a Japanese font through fontconfig and draws code page 932 text with it. OpenFont ranks
 * the installed fonts, drops those that lack a needed character, and keeps the first that loads in
 * Library. DrawLine and ToUtf8 both split their text with Decode. The first OpenFont creates
 * Library, which RankFonts relies on. CloseFonts destroys it, and with it every Font that OpenFont
 * has handed out.
 */
#include "platform/linux/text.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>
#include <iconv.h>

#include <algorithm>
#include <list>
#include <string_view>

#include "platform/owned.h"

namespace host {

struct Font {
  Owned<TTF_Font, TTF_CloseFont> face;
  int cellHeight;
  bool bold;
};

namespace {

constexpr int BoldWeight = 600;

struct Character {
  char32_t code;
  int columns;  // in code page 932, as many as it has bytes
};

struct FontLibrary {
  FontLibrary() { TTF_Init(); }
  ~FontLibrary() {
    // Members are destroyed only after this body, which would close the fonts after TTF_Quit, so
    // they go first by hand.
    fonts.clear();
    TTF_Quit();
  }

  Owned<FcConfig, FcConfigDestroy> config{FcInitLoadConfigAndFonts()};
  // A list, because OpenFont hands out pointers to its elements and later additions must not move
  // them.
  std::list<Font> fonts;
};

std::optional<FontLibrary> Library;

// A byte that starts no character becomes a space.
std::vector<Character> Decode(std::string text) {
  static const Owned<void, iconv_close> converter(iconv_open("WCHAR_T", "CP932"));
  std::vector<Character> characters;
  for (std::size_t start = 0; start < text.size(); start += characters.back().columns) {
    wchar_t code = L' ';
    char* in = &text[start];
    auto* out = reinterpret_cast<char*>(&code);
    std::size_t inLeft = text.size() - start;
    std::size_t outLeft = sizeof code;
    // There is room for one wide character, so iconv stops after it and `in` shows how many bytes
    // it took. For an ASCII letter followed by a kanji, the starts are 0 and 1, and the text ends
    // at 3. If nothing converts, the space stays and the step is still 1, so the loop always ends.
    iconv(converter.get(), &in, &inLeft, &out, &outLeft);
    characters.push_back(
        {static_cast<char32_t>(code), std::max(1, static_cast<int>(in - &text[start]))});
  }
  return characters;
}

const FcChar8* FcText(const char* text) { return reinterpret_cast<const FcChar8*>(text); }

bool IsFit(FcPattern* font) {
  FcCharSet* characters = nullptr;
  const auto has = [&](wchar_t code) { return FcCharSetHasChar(characters, code) != FcFalse; };
  // The set still belongs to the pattern, so it is not freed here.
  return FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) == FcResultMatch &&
         std::ranges::all_of(NeededCharacters, has);
}

bool HasFixedPitch(FcPattern* font) {
  // A font that states no spacing leaves this as it is and counts as proportional.
  int spacing = FC_PROPORTIONAL;
  FcPatternGetInteger(font, FC_SPACING, 0, &spacing);
  return spacing != FC_PROPORTIONAL;
}

// Returns all the installed fonts, the best match first.
Owned<FcFontSet, FcFontSetDestroy> RankFonts(const std::string& face, int weight) {
  const Owned<FcPattern, FcPatternDestroy> wish(FcPatternCreate());
  FcPatternAddString(wish.get(), FC_FAMILY, FcText(ToUtf8(face).c_str()));
  FcPatternAddString(wish.get(), FC_LANG, FcText("ja"));
  FcPatternAddInteger(wish.get(), FC_SPACING, FC_MONO);
  // Fontconfig has its own scale of weights, on which OpenType's 400 is 80.
  FcPatternAddInteger(wish.get(), FC_WEIGHT, FcWeightFromOpenType(weight));
  // Both substitutions must come before the sort, which expects a pattern completed by them.
  FcConfigSubstitute(Library->config.get(), wish.get(), FcMatchPattern);
  FcDefaultSubstitute(wish.get());
  FcResult result = FcResultMatch;
  // FcFalse turns off trimming, which would drop fonts that add no characters to those ranked
  // before them.
  return Owned<FcFontSet, FcFontSetDestroy>(
      FcFontSort(Library->config.get(), wish.get(), FcFalse, nullptr, &result));
}

// Returns the font at the largest size that fits the cell, or null.
Owned<TTF_Font, TTF_CloseFont> Load(FcPattern* font, int cellHeight) {
  FcChar8* file = nullptr;
  int index = 0;
  FcPatternGetString(font, FC_FILE, 0, &file);
  FcPatternGetInteger(font, FC_INDEX, 0, &index);
  // One file can hold several faces, so the index is needed as well as the path.
  Owned<TTF_Font, TTF_CloseFont> face(
      TTF_OpenFontIndex(reinterpret_cast<const char*>(file), cellHeight, index));
  if (!face) return nullptr;
  // SDL_ttf rounds both the ascent and the descent outwards.
  for (int size = cellHeight - 1; size > 0 && TTF_FontHeight(face.get()) > cellHeight + 1; --size) {
    // For a cell of 16, this tries 15, 14 and so on until the font is at most 17 high. At size 1
    // it stops, whatever the height.
    TTF_SetFontSize(face.get(), size);
  }
  TTF_SetFontHinting(face.get(), TTF_HINTING_MONO);
  return face;
}

}  // namespace

const char* const FontRemedy = "Install the package fonts-ipafont-gothic.";

const Font* OpenFont(const std::string& face, int cellHeight, int weight) {
  if (!Library) Library.emplace();
  const auto ranking = RankFonts(face, weight);
  if (!ranking) return nullptr;
  // These pointers belong to the ranking, which must outlive the loop below.
  std::vector<FcPattern*> candidates(ranking->fonts, ranking->fonts + ranking->nfont);
  // To fontconfig, language and pitch are only wishes.
  std::erase_if(candidates, [](FcPattern* font) { return !IsFit(font); });
  // The partition is stable, so fontconfig's order holds within both groups. A proportional font
  // is still taken if no fixed-pitch one loads.
  std::stable_partition(candidates.begin(), candidates.end(), HasFixedPitch);
  for (FcPattern* candidate : candidates) {
    if (auto loaded = Load(candidate, cellHeight)) {
      Library->fonts.push_back({std::move(loaded), cellHeight, weight >= BoldWeight});
      return &Library->fonts.back();
    }
  }
  return nullptr;
}

void CloseFonts() { Library.reset(); }

std::string ToUtf8(const std::string& cp932) {
  std::string utf8;
  for (const Character& character : Decode(cp932)) {
    FcChar8 bytes[FC_UTF8_MAX_LEN];
    // The bytes have no terminator, so the returned length marks their end.
    utf8.append(bytes, bytes + FcUcs4ToUtf8(character.code, bytes));
  }
  return utf8;
}

// Each character is placed on a grid, so that the pitch is fixed whichever font was found.
void DrawLine(const TextLine& line, SDL_Surface* canvas) {
  const Font& font = *line.font;
  // Half the cell, rounded up: cells of 15 and 16 both give columns of 8, and a two-byte character
  // gets 16.
  const int columnWidth = (font.cellHeight + 1) / 2;
  SDL_Color color = {.a = SDL_ALPHA_OPAQUE};
  SDL_GetRGB(line.color, canvas->format, &color.r, &color.g, &color.b);

  int x = line.x;
  for (const auto& [code, columns] : Decode(line.text)) {
    if (x >= canvas->w) break;
    const Owned<SDL_Surface, SDL_FreeSurface> glyph(
        TTF_RenderGlyph32_Solid(font.face.get(), code, color));
    // Bold is a second strike one pixel along, because SDL_ttf's own would outgrow the cell.
    for (int strike = 0; glyph && strike < (font.bold ? 2 : 1); ++strike) {
      // Centres the glyph in its columns: one 6 wide in a column of 8 starts 1 pixel in. The
      // rectangle is made anew for each strike, because the blit writes the clipped area back into
      // it.
      SDL_Rect place = {x + (columns * columnWidth - glyph->w) / 2 + strike, line.y};
      SDL_BlitSurface(glyph.get(), nullptr, canvas, &place);
    }
    // This moves on even when no glyph could be rendered, so the rest of the line stays on the
    // grid.
    x += columns * columnWidth;
  }
}

}  // namespace host
