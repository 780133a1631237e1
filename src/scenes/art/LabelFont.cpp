/*
 * Stamps text straight into the bytes of an RGBA image with a built-in bitmap font. For each
 * character, Draw fetches seven rows of bits from Lookup, and each set bit becomes a block of
 * scale by scale pixels, clipped to the image pixel by pixel. Clear bits leave the image as it
 * was, so the text lies over what is already there. Nothing is kept between calls.
 */
#include "scenes/art/LabelFont.h"

#include <array>
#include <cctype>

namespace inkroll::art {
namespace {

// Rows top to bottom, bit 4 the leftmost column.
using Glyph = std::array<std::uint8_t, 7>;

// Each number is one row of five pixels: in the A, 14 is 01110, the top bar, and 17 is 10001, the
// two legs. The cast comes first because toupper is undefined for negative values other than EOF,
// which a plain char can hold. Bytes are looked up singly, so a UTF-8 character of two bytes gives
// two boxes.
Glyph Lookup(char ch) {
  switch (std::toupper(static_cast<unsigned char>(ch))) {
    case 'A':
      return {14, 17, 17, 31, 17, 17, 17};
    case 'B':
      return {30, 17, 17, 30, 17, 17, 30};
    case 'C':
      return {14, 17, 16, 16, 16, 17, 14};
    case 'D':
      return {30, 17, 17, 17, 17, 17, 30};
    case 'E':
      return {31, 16, 16, 30, 16, 16, 31};
    case 'F':
      return {31, 16, 16, 30, 16, 16, 16};
    case 'G':
      return {14, 17, 16, 23, 17, 17, 15};
    case 'H':
      return {17, 17, 17, 31, 17, 17, 17};
    case 'I':
      return {14, 4, 4, 4, 4, 4, 14};
    case 'J':
      return {7, 2, 2, 2, 2, 18, 12};
    case 'K':
      return {17, 18, 20, 24, 20, 18, 17};
    case 'L':
      return {16, 16, 16, 16, 16, 16, 31};
    case 'M':
      return {17, 27, 21, 21, 17, 17, 17};
    case 'N':
      return {17, 17, 25, 21, 19, 17, 17};
    case 'O':
      return {14, 17, 17, 17, 17, 17, 14};
    case 'P':
      return {30, 17, 17, 30, 16, 16, 16};
    case 'Q':
      return {14, 17, 17, 17, 21, 18, 13};
    case 'R':
      return {30, 17, 17, 30, 20, 18, 17};
    case 'S':
      return {15, 16, 16, 14, 1, 1, 30};
    case 'T':
      return {31, 4, 4, 4, 4, 4, 4};
    case 'U':
      return {17, 17, 17, 17, 17, 17, 14};
    case 'V':
      return {17, 17, 17, 17, 17, 10, 4};
    case 'W':
      return {17, 17, 17, 21, 21, 21, 10};
    case 'X':
      return {17, 17, 10, 4, 10, 17, 17};
    case 'Y':
      return {17, 17, 10, 4, 4, 4, 4};
    case 'Z':
      return {31, 1, 2, 4, 8, 16, 31};
    case '0':
      return {14, 17, 19, 21, 25, 17, 14};
    case '1':
      return {4, 12, 4, 4, 4, 4, 14};
    case '2':
      return {14, 17, 1, 2, 4, 8, 31};
    case '3':
      return {31, 2, 4, 2, 1, 17, 14};
    case '4':
      return {2, 6, 10, 18, 31, 2, 2};
    case '5':
      return {31, 16, 30, 1, 1, 17, 14};
    case '6':
      return {6, 8, 16, 30, 17, 17, 14};
    case '7':
      return {31, 1, 2, 4, 8, 8, 8};
    case '8':
      return {14, 17, 17, 14, 17, 17, 14};
    case '9':
      return {14, 17, 17, 15, 1, 2, 12};
    case '/':
      return {1, 1, 2, 4, 8, 16, 16};
    case '_':
      return {0, 0, 0, 0, 0, 0, 31};
    case '-':
      return {0, 0, 0, 31, 0, 0, 0};
    case '.':
      return {0, 0, 0, 0, 0, 12, 12};
    case ' ':
      return {0, 0, 0, 0, 0, 0, 0};
    default:
      return {31, 17, 17, 17, 17, 17, 31};
  }
}

}  // namespace

void LabelFont::Draw(engine::Image& image, int x, int y, std::string_view text, int scale,
                     std::uint32_t rgb) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const Glyph g = Lookup(text[i]);
    for (int row = 0; row < kGlyphHeight; ++row) {
      for (int col = 0; col < kGlyphWidth; ++col) {
        // The shift runs from 4 down to 0, so a row value of 16 lights column 0 alone.
        if (!((g[row] >> (kGlyphWidth - 1 - col)) & 1)) continue;
        for (int sy = 0; sy < scale; ++sy) {
          for (int sx = 0; sx < scale; ++sx) {
            // At scale 2, column 3 of the second character starts at x + (6 + 3) * 2 = x + 18.
            const int px = x + (static_cast<int>(i) * kAdvance + col) * scale + sx;
            const int py = y + row * scale + sy;
            // Text may start or end outside the image. Without this test the index below would
            // land in a neighbouring row or outside the buffer.
            if (px < 0 || py < 0 || px >= image.width || py >= image.height) continue;
            std::uint8_t* d = &image.rgba[(static_cast<std::size_t>(py) * image.width + px) * 4];
            d[0] = (rgb >> 16) & 0xff;
            d[1] = (rgb >> 8) & 0xff;
            d[2] = rgb & 0xff;
            // The pixel is replaced and made opaque, with no blending.
            d[3] = 255;
          }
        }
      }
    }
  }
}

}  // namespace inkroll::art
