#pragma once

#include <string_view>

#include "scenes/art/Shape.h"

namespace inkroll::art {

// The outlines of the interface icons, `s` pixels across centred on `c`.
class IconGlyphs {
 public:
  static Shape Glyph(std::string_view icon, Vec2 c, float s);
  // Script marks of the language badges: "Aa", the character 文 and the letter ع.
  static Shape LatinMark(Vec2 c, float s);
  static Shape HanMark(Vec2 c, float s);
  static Shape ArabicMark(Vec2 c, float s);

 private:
  static Shape Gear(Vec2 c, float s);
  static Shape Cart(Vec2 c, float s);
  static Shape Calendar(Vec2 c, float s);
  static Shape Arrow(Vec2 c, float s);
  static Shape House(Vec2 c, float s);
  static Shape Restart(Vec2 c, float s);
  static Shape Speaker(Vec2 c, float s, bool waves);
  static Shape Phone(Vec2 c, float s, bool shaking);
  static Shape Globe(Vec2 c, float s);
  static Shape Video(Vec2 c, float s);
  static Shape Lock(Vec2 c, float s);
  static Shape Magnet(Vec2 c, float s);
  static Shape GiftBox(Vec2 c, float s);
  static Shape Trophy(Vec2 c, float s);
};

}  // namespace inkroll::art
