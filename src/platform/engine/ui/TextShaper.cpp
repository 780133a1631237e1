/*
 * Breaks a string into lines and each line into runs that one font can draw in one direction.
 * Shape splits at line feeds, has each paragraph shaped whole or wrapped, and stacks the resulting
 * lines. ShapeLine does the work for one line: it finds embedding levels with FriBidi, chooses a
 * font for each character, reorders the characters for display and measures the runs. Wrap calls
 * ShapeLine repeatedly, as the width of a piece is only known once it is shaped.
 */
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
  // SDL_ttf reports the descent as a negative number; flipping it lets height be a plain sum, so
  // 30 and -8 make 38.
  return {TTF_FontAscent(font), -TTF_FontDescent(font)};
}

bool IsSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == 0x3000;
}

// Characters that must not begin a line (closing punctuation, CJK and Latin).
bool NoBreakBefore(char32_t c) {
  static constexpr std::u32string_view kClosing = U"，。！？、：；）」』〕】》〉.,!?:;)]}%";
  return kClosing.find(c) != std::u32string_view::npos;
}

// Whether a line may end between a and b.
bool BreakBetween(char32_t a, char32_t b) {
  // No break before a space keeps spaces at the end of the piece before them, where they can be
  // trimmed: "ab cd" breaks only between the space and "c".
  if (NoBreakBefore(b) || IsSpace(b)) return false;
  if (IsSpace(a)) return true;
  // Without a space, a break is possible only if one of the two characters is Cjk.
  return FontLibrary::NaturalScript(a) == FontScript::Cjk || FontLibrary::NaturalScript(b) == FontScript::Cjk;
}

std::u32string_view TrimEnd(std::u32string_view s) {
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

int MeasureRun(TTF_Font* font, const ShapedRun& run) {
  if (font == nullptr || run.text.empty()) return 0;
  // The direction is set before measuring because the font may still have that of an earlier run.
  TTF_SetFontDirection(font, run.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  int w = 0;
  int h = 0;
  if (TTF_SizeUTF8(font, run.text.c_str(), &w, &h) != 0) return 0;
  return w;
}

}  // namespace

TextLayout TextShaper::Shape(std::string_view utf8, int pixelSize, int maxWidth) {
  TextLayout layout;
  layout.pixelSize = std::clamp(pixelSize, FontLibrary::kMinPixelSize, FontLibrary::kMaxPixelSize);
  // Returns a layout of zero size and no lines, which counts as empty.
  if (utf8.empty() || !fonts_.anyAvailable()) return layout;
  const std::u32string all = Utf8::Decode(utf8);
  std::size_t start = 0;
  int top = 0;
  // Using <= gives a trailing line feed its empty last line: for "a\n" start reaches 2, equal to
  // the size, and one more line is shaped.
  while (start <= all.size()) {
    std::size_t end = all.find(U'\n', start);
    if (end == std::u32string::npos) end = all.size();
    std::u32string_view line(all.data() + start, end - start);
    // Drops the carriage return of a CR LF line ending.
    if (!line.empty() && line.back() == U'\r') line.remove_suffix(1);
    std::vector<ShapedLine> shaped;
    if (maxWidth > 0) {
      Wrap(line, layout.pixelSize, maxWidth, shaped);
    } else {
      shaped.push_back(ShapeLine(line, layout.pixelSize));
    }
    for (ShapedLine& l : shaped) {
      // Lines are stacked without extra spacing, each starting where the one above it ends.
      l.top = top;
      top += l.ascent + l.descent;
      layout.width = std::max(layout.width, l.width);
      layout.lines.push_back(std::move(l));
    }
    start = end + 1;
  }
  layout.height = top;
  return layout;
}

void TextShaper::Wrap(std::u32string_view paragraph, int pixelSize, int maxWidth,
                      std::vector<ShapedLine>& out) {
  // The whole paragraph is shaped first: often it fits, and if not, it still supplies the
  // direction for its pieces.
  ShapedLine whole = ShapeLine(paragraph, pixelSize);
  if (whole.width <= maxWidth) {
    out.push_back(std::move(whole));
    return;
  }
  // Pieces are given the paragraph's direction. Detecting it for each piece would flip a line that
  // happens to begin with a word of the other direction.
  const bool rtl = whole.rightToLeft;
  std::size_t start = 0;
  while (start < paragraph.size()) {
    // The longest run of whole words from `start` that fits; at least one word.
    std::optional<ShapedLine> best;
    std::size_t bestEnd = paragraph.size();
    // Each candidate is shaped from start again, since joining and kerning make widths of parts
    // unreliable to add. With maxWidth 100 and candidates of 40, 90 and 130, the one of 90 is
    // kept.
    for (std::size_t end = start + 1; end <= paragraph.size(); ++end) {
      if (end < paragraph.size() && !BreakBetween(paragraph[end - 1], paragraph[end])) continue;
      ShapedLine candidate = ShapeLine(TrimEnd(paragraph.substr(start, end - start)), pixelSize, rtl);
      // The first candidate is accepted at any width. That guarantees progress, and that best
      // holds a line after the loop, since the paragraph's end always counts as a possible break.
      if (best && candidate.width > maxWidth) break;
      best = std::move(candidate);
      bestEnd = end;
      if (best->width > maxWidth) break;  // a single word wider than the line
    }
    out.push_back(std::move(*best));
    start = bestEnd;
    while (start < paragraph.size() && IsSpace(paragraph[start])) ++start;
  }
}

ShapedLine TextShaper::ShapeLine(std::u32string_view line, int pixelSize, std::optional<bool> rightToLeft) {
  ShapedLine out;
  const auto n = static_cast<FriBidiStrIndex>(line.size());
  // An empty line still takes the height of a line of Latin text.
  const Metrics base = MetricsOf(fonts_.Get(FontScript::Latin, pixelSize));
  out.ascent = base.ascent;
  out.descent = base.descent;
  out.rightToLeft = rightToLeft.value_or(false);
  if (n == 0) return out;

  std::vector<FriBidiChar> chars(line.begin(), line.end());
  std::vector<FriBidiCharType> types(chars.size());
  std::vector<FriBidiBracketType> brackets(chars.size());
  std::vector<FriBidiLevel> levels(chars.size());
  fribidi_get_bidi_types(chars.data(), n, types.data());
  fribidi_get_bracket_types(chars.data(), n, types.data(), brackets.data());
  // Without a given direction, FriBidi derives it from the text and writes the result back into
  // this variable.
  FriBidiParType direction = !rightToLeft ? FRIBIDI_PAR_ON : *rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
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
    // The script's own font is only a preference; Resolve has the last word for each letter.
    if (strong[i]) scripts[i] = fonts_.Resolve(chars[i], FontLibrary::NaturalScript(chars[i]));
  }
  std::optional<FontScript> previous;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    if (strong[i]) {
      previous = scripts[i];
      continue;
    }
    // The search ahead runs only while no letter has been seen, so it serves just the start of the
    // line.
    std::optional<FontScript> preferred = previous;
    for (std::size_t j = i + 1; !preferred && j < chars.size(); ++j) {
      if (strong[j]) preferred = scripts[j];
    }
    scripts[i] = fonts_.Resolve(chars[i], preferred.value_or(FontLibrary::NaturalScript(chars[i])));
  }

  std::vector<FriBidiStrIndex> visual(chars.size());
  // Starts as the identity; FriBidi permutes it so that visual[k] is the logical index of the
  // character shown at place k.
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
      // Logical indices must step by one, downwards in a right-to-left run. With visual order 0 1
      // 2 5 4 3, the first run takes 0 to 2 and the second takes 5 down to 3.
      const FriBidiStrIndex expected = rtl ? visual[j - 1] - 1 : visual[j - 1] + 1;
      if (next != expected || levels[next] != level || scripts[next] != script) break;
      ++j;
    }
    // In a right-to-left run the leftmost character is the last in logical order, so the ends
    // swap: 5 4 3 gives lo = 3 and hi = 5, and the substring stays in logical order.
    const FriBidiStrIndex lo = rtl ? visual[j - 1] : first;
    const FriBidiStrIndex hi = rtl ? first : visual[j - 1];
    ShapedRun run;
    // The run stores the script whose font is measured here, and the rasterizer asks for the font
    // by that same value, so widths and pixels agree.
    run.script = fonts_.Effective(script);
    run.rightToLeft = rtl;
    run.text = Utf8::Encode(line.substr(static_cast<std::size_t>(lo), static_cast<std::size_t>(hi - lo + 1)));
    TTF_Font* font = fonts_.Get(run.script, pixelSize);
    // The width so far is the run's left edge, which works because runs are made from left to
    // right.
    run.x = out.width;
    run.width = MeasureRun(font, run);
    out.width += run.width;
    const Metrics m = MetricsOf(font);
    // Ascent and descent grow separately: a tall font and a deep one in the same line both fit
    // around the shared baseline.
    out.ascent = std::max(out.ascent, m.ascent);
    out.descent = std::max(out.descent, m.descent);
    out.runs.push_back(std::move(run));
    i = j;
  }
  return out;
}

}  // namespace engine
