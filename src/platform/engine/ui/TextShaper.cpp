#include "platform/engine/ui/TextShaper.h"

#include <SDL_ttf.h>
#include <fribidi.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/engine/ui/Utf8.h"

namespace engine {
namespace {

struct Metrics {
  int ascent = 0;
  int descent = 0;
};

Metrics MetricsOf(TTF_Font* font) {
  if (font == nullptr) return {};
  return {TTF_FontAscent(font), -TTF_FontDescent(font)};
}

int MeasureRun(TTF_Font* font, const ShapedRun& run) {
  if (font == nullptr || run.text.empty()) return 0;
  TTF_SetFontDirection(font, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  int w = 0;
  int h = 0;
  if (TTF_SizeUTF8(font, run.text.c_str(), &w, &h) != 0) return 0;
  return w;
}

}  // namespace

TextLayout TextShaper::Shape(std::string_view utf8, int pixelSize) {
  TextLayout layout;
  layout.pixelSize = std::clamp(pixelSize, FontLibrary::kMinPixelSize, FontLibrary::kMaxPixelSize);
  if (utf8.empty() || !fonts_.anyAvailable()) return layout;
  const std::u32string all = Utf8::Decode(utf8);
  std::size_t start = 0;
  int top = 0;
  while (start <= all.size()) {
    std::size_t end = all.find(U'\n', start);
    if (end == std::u32string::npos) end = all.size();
    std::u32string_view line(all.data() + start, end - start);
    if (!line.empty() && line.back() == U'\r') line.remove_suffix(1);
    ShapedLine shaped = ShapeLine(line, layout.pixelSize);
    shaped.top = top;
    top += shaped.ascent + shaped.descent;
    layout.width = std::max(layout.width, shaped.width);
    layout.lines.push_back(std::move(shaped));
    start = end + 1;
  }
  layout.height = top;
  return layout;
}

ShapedLine TextShaper::ShapeLine(std::u32string_view line, int pixelSize) {
  ShapedLine out;
  const auto n = static_cast<FriBidiStrIndex>(line.size());
  // An empty line still takes the height of a line of Latin text.
  const Metrics base = MetricsOf(fonts_.Get(FontScript::Latin, pixelSize));
  out.ascent = base.ascent;
  out.descent = base.descent;
  if (n == 0) return out;

  std::vector<FriBidiChar> chars(line.begin(), line.end());
  std::vector<FriBidiCharType> types(chars.size());
  std::vector<FriBidiBracketType> brackets(chars.size());
  std::vector<FriBidiLevel> levels(chars.size());
  fribidi_get_bidi_types(chars.data(), n, types.data());
  fribidi_get_bracket_types(chars.data(), n, types.data(), brackets.data());
  FriBidiParType direction = FRIBIDI_PAR_ON;
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &direction, levels.data()) == 0) {
    std::fill(levels.begin(), levels.end(), 0);  // allocation failure: lay out left to right
    direction = FRIBIDI_PAR_LTR;
  }
  out.rightToLeft = FRIBIDI_IS_RTL(direction);

  // Fonts: letters take their script's font; everything else joins the nearest letter
  // before it (or after it, at the start of a line), so "12" and the spaces of a caption
  // stay in the same run as its words.
  std::vector<FontScript> scripts(chars.size(), FontScript::Latin);
  std::vector<bool> strong(chars.size(), false);
  for (std::size_t i = 0; i < chars.size(); ++i) {
    strong[i] = FRIBIDI_IS_LETTER(types[i]);
    if (strong[i]) scripts[i] = fonts_.Resolve(chars[i], FontLibrary::NaturalScript(chars[i]));
  }
  std::optional<FontScript> previous;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    if (strong[i]) {
      previous = scripts[i];
      continue;
    }
    std::optional<FontScript> preferred = previous;
    for (std::size_t j = i + 1; !preferred && j < chars.size(); ++j) {
      if (strong[j]) preferred = scripts[j];
    }
    scripts[i] = fonts_.Resolve(chars[i], preferred.value_or(FontLibrary::NaturalScript(chars[i])));
  }

  std::vector<FriBidiStrIndex> visual(chars.size());
  for (FriBidiStrIndex i = 0; i < n; ++i) visual[i] = i;
  if (fribidi_reorder_line(0, types.data(), n, 0, direction, levels.data(), nullptr, visual.data()) == 0) {
    for (FriBidiStrIndex i = 0; i < n; ++i) visual[i] = i;  // allocation failure: keep logical order
  }

  // Cut the visual sequence wherever the level, the font or logical adjacency changes.
  std::size_t i = 0;
  while (i < chars.size()) {
    const FriBidiStrIndex first = visual[i];
    const FriBidiLevel level = levels[first];
    const bool rtl = FRIBIDI_LEVEL_IS_RTL(level);
    const FontScript script = scripts[first];
    std::size_t j = i + 1;
    while (j < chars.size()) {
      const FriBidiStrIndex next = visual[j];
      const FriBidiStrIndex expected = rtl ? visual[j - 1] - 1 : visual[j - 1] + 1;
      if (next != expected || levels[next] != level || scripts[next] != script) break;
      ++j;
    }
    const FriBidiStrIndex lo = rtl ? visual[j - 1] : first;
    const FriBidiStrIndex hi = rtl ? first : visual[j - 1];
    ShapedRun run;
    run.script = fonts_.Effective(script);
    run.rightToLeft = rtl;
    run.text = Utf8::Encode(line.substr(static_cast<std::size_t>(lo), static_cast<std::size_t>(hi - lo + 1)));
    TTF_Font* font = fonts_.Get(run.script, pixelSize);
    run.x = out.width;
    run.width = MeasureRun(font, run);
    out.width += run.width;
    const Metrics m = MetricsOf(font);
    out.ascent = std::max(out.ascent, m.ascent);
    out.descent = std::max(out.descent, m.descent);
    out.runs.push_back(std::move(run));
    i = j;
  }
  return out;
}

}  // namespace engine
