#pragma once

namespace engine {

// Where a game made for phones held upright shows in a window of any shape: the largest
// centred rectangle whose width-to-height ratio lies between kTallest (a tall phone) and
// kWidest (a tablet held upright); bars fill the rest. A portrait window of a phone's or a
// tablet's shape is used whole; a square or landscape one shows the game at a tablet's
// shape between bars at the sides, a very tall one between bars above and below.
struct Letterbox {
  static constexpr float kWidest = 3.0f / 4.0f;
  static constexpr float kTallest = 9.0f / 21.0f;

  int x = 0;  // pixels from the output's left edge
  int y = 0;  // pixels from the output's top edge
  int width = 0;
  int height = 0;

  static Letterbox For(int outputWidth, int outputHeight);
  // The same shape at most `maxWidth` x `maxHeight`, at the origin (a frame drawn smaller and
  // scaled up to the letterbox when shown).
  Letterbox FitWithin(int maxWidth, int maxHeight) const;
  bool Contains(float px, float py) const {
    return px >= static_cast<float>(x) && px < static_cast<float>(x + width) && py >= static_cast<float>(y) &&
           py < static_cast<float>(y + height);
  }
  bool operator==(const Letterbox&) const = default;
};

}  // namespace engine
