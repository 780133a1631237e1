#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <list>
#include <string>

typedef struct _TTF_Font TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's own name

namespace engine {

// The scripts UI text is set in, one font each.
enum class FontScript : std::uint8_t { Latin = 0, Arabic = 1, Cjk = 2 };
inline constexpr int kFontScriptCount = 3;

// Opens the game's fonts from the assets' Fonts folder, one TTF_Font per script and pixel
// size, and answers which font draws a code point. SDL_ttf has no fallback of its own, so
// the shaper asks here for every character.
//
// A missing or unreadable font file logs one line and its script falls back to the fonts
// that did open; with none at all, text measures zero and draws nothing.
class FontLibrary {
 public:
  struct FontFile {
    const char* fileName;
    long faceIndex;
    const char* harfBuzzScript;  // ISO 15924 tag HarfBuzz shapes the runs with
  };
  // Noto Sans, Noto Sans Arabic, and face 2 (Simplified Chinese) of the Noto Sans CJK
  // collection. The web build downloads them cut down to the glyphs of the game's own
  // texts (cmake/InkrollWebSite.cmake), the collection's face as a font of its own.
  static constexpr std::array<FontFile, kFontScriptCount> kFiles = {{
      {"NotoSans-Regular.ttf", 0, "Latn"},
      {"NotoSansArabic-Regular.ttf", 0, "Arab"},
#if defined(__EMSCRIPTEN__)
      {"NotoSansCJK-Regular.otf", 0, "Hani"},
#else
      {"NotoSansCJK-Regular.ttc", 2, "Hani"},
#endif
  }};
  // Sizes kept open per script; the least recently used beyond this are closed.
  static constexpr std::size_t kMaxOpenSizes = 12;
  static constexpr int kMinPixelSize = 1;
  static constexpr int kMaxPixelSize = 512;

  explicit FontLibrary(std::filesystem::path fontsDir);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  const std::filesystem::path& fontsDir() const {
    return fontsDir_;
  }

  // True when the script's own file opened.
  bool available(FontScript script) const {
    return available_[Index(script)];
  }
  bool anyAvailable() const;

  // The script that should draw `cp`: its natural script when that font has the glyph,
  // else the first other font that has it, else `preferred` (which then draws a box).
  FontScript Resolve(char32_t cp, FontScript preferred);
  // True when the script's own font has a glyph for `cp`.
  bool Provides(FontScript script, char32_t cp);
  // The natural script of a code point (Arabic letters, CJK ideographs and kana, else
  // Latin), whatever the fonts cover.
  static FontScript NaturalScript(char32_t cp);

  // The font of a script at a pixel size; nullptr when no font can stand in for it.
  TTF_Font* Get(FontScript script, int pixelSize);
  // The script whose font actually serves `script` (itself, or a stand-in).
  FontScript Effective(FontScript script) const;

 private:
  struct Open {
    int pixelSize;
    TTF_Font* font;
  };
  static std::size_t Index(FontScript s) {
    return static_cast<std::size_t>(s);
  }

  std::filesystem::path fontsDir_;
  std::array<bool, kFontScriptCount> available_{};
  std::array<std::list<Open>, kFontScriptCount> open_;  // most recently used first
  std::array<TTF_Font*, kFontScriptCount> probe_{};     // one size per script for coverage tests
  bool ttfStarted_ = false;
};

}  // namespace engine
