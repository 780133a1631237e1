#include "platform/engine/ui/FontLibrary.h"

#include <SDL_ttf.h>

#include <cassert>

#include "platform/engine/core/Log.h"

namespace engine {
namespace {

// Size at which coverage is probed; glyph coverage does not depend on size.
constexpr int kProbeSize = 16;
// Stand-ins in order of preference: the CJK font also covers Latin letters and digits.
constexpr std::array<FontScript, kFontScriptCount> kFallbackOrder = {FontScript::Latin, FontScript::Cjk,
                                                                     FontScript::Arabic};

bool InRange(char32_t cp, char32_t lo, char32_t hi) {
  return cp >= lo && cp <= hi;
}

}  // namespace

FontLibrary::FontLibrary(std::filesystem::path fontsDir) : fontsDir_(std::move(fontsDir)) {
  if (TTF_Init() != 0) {
    Log::Error("UI",
               std::string("cannot start the font renderer: ") + TTF_GetError() + "; text will not be drawn");
    // No probe is opened and every script stays unavailable, so Get returns nullptr.
    return;
  }
  ttfStarted_ = true;
  for (std::size_t i = 0; i < kFiles.size(); ++i) {
    const auto path = fontsDir_ / kFiles[i].fileName;
    probe_[i] = TTF_OpenFontIndex(path.string().c_str(), kProbeSize, kFiles[i].faceIndex);
    available_[i] = probe_[i] != nullptr;
    if (!available_[i]) {
      Log::Error("UI", "font missing or unreadable: " + path.string() + " (" + TTF_GetError() +
                           "); its script falls back to the other fonts");
    }
  }
  if (!anyAvailable()) Log::Error("UI", "no font could be opened; text will not be drawn");
}

FontLibrary::~FontLibrary() {
  // Fonts have to be closed before TTF_Quit shuts the library down.
  for (auto& list : open_) {
    for (auto& o : list) TTF_CloseFont(o.font);
  }
  for (TTF_Font* f : probe_) {
    if (f != nullptr) TTF_CloseFont(f);
  }
  if (ttfStarted_) TTF_Quit();
}

bool FontLibrary::anyAvailable() const {
  for (bool a : available_) {
    if (a) return true;
  }
  return false;
}

// The range ends are inclusive; U+3042 lies in 3000-30FF and gives Cjk, while U+0041 matches no
// range and ends as Latin.
FontScript FontLibrary::NaturalScript(char32_t cp) {
  if (InRange(cp, 0x0600, 0x06FF) || InRange(cp, 0x0750, 0x077F) || InRange(cp, 0x08A0, 0x08FF) ||
      InRange(cp, 0xFB50, 0xFDFF) || InRange(cp, 0xFE70, 0xFEFF))
    return FontScript::Arabic;
  if (InRange(cp, 0x2E80, 0x2FDF) || InRange(cp, 0x3000, 0x30FF) || InRange(cp, 0x3100, 0x31FF) ||
      InRange(cp, 0x3400, 0x4DBF) || InRange(cp, 0x4E00, 0x9FFF) || InRange(cp, 0xAC00, 0xD7AF) ||
      InRange(cp, 0xF900, 0xFAFF) || InRange(cp, 0xFE30, 0xFE4F) || InRange(cp, 0xFF00, 0xFFEF) ||
      InRange(cp, 0x20000, 0x2FA1F))
    return FontScript::Cjk;
  return FontScript::Latin;
}

bool FontLibrary::Provides(FontScript script, char32_t cp) {
  TTF_Font* f = probe_[Index(script)];
  return f != nullptr && TTF_GlyphIsProvided32(f, cp) != 0;
}

FontScript FontLibrary::Resolve(char32_t cp, FontScript preferred) {
  if (Provides(preferred, cp)) return preferred;
  for (FontScript s : kFallbackOrder) {
    if (s != preferred && Provides(s, cp)) return s;
  }
  // No font has the glyph, so the answer is a script with an available font, if there is one.
  return Effective(preferred);
}

FontScript FontLibrary::Effective(FontScript script) const {
  if (available_[Index(script)]) return script;
  for (FontScript s : kFallbackOrder) {
    if (available_[Index(s)]) return s;
  }
  return script;
}

TTF_Font* FontLibrary::Get(FontScript script, int pixelSize) {
  script = Effective(script);
  const std::size_t i = Index(script);
  // Effective returns its input when nothing is available, so this check is still needed.
  if (!available_[i]) return nullptr;
  assert(pixelSize >= kMinPixelSize && pixelSize <= kMaxPixelSize && "FontLibrary: pixel size out of range");
  auto& list = open_[i];
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->pixelSize == pixelSize) {
      // Moves the entry to the front without copying it, keeping the least recently used size at
      // the back.
      if (it != list.begin()) list.splice(list.begin(), list, it);
      return list.front().font;
    }
  }
  const auto path = fontsDir_ / kFiles[i].fileName;
  TTF_Font* font = TTF_OpenFontIndex(path.string().c_str(), pixelSize, kFiles[i].faceIndex);
  if (font == nullptr) {
    Log::Error("UI", "cannot open " + path.string() + " at " + std::to_string(pixelSize) +
                         " px: " + TTF_GetError() + "; its script falls back to the other fonts");
    available_[i] = false;  // one line, not one per frame
    // Each failure rules out one script, so the recursion ends after at most three failed opens.
    return Get(script, pixelSize);
  }
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  TTF_SetFontScriptName(font, kFiles[i].harfBuzzScript);
  list.push_front({pixelSize, font});
  // A thirteenth size closes the least recently used font, so a pointer from an earlier Get may no
  // longer be valid.
  if (list.size() > kMaxOpenSizes) {
    TTF_CloseFont(list.back().font);
    list.pop_back();
  }
  return font;
}

}  // namespace engine
