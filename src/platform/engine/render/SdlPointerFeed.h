#pragma once

#include <SDL.h>

#include "platform/engine/core/Input.h"
#include "platform/engine/render/Letterbox.h"

namespace engine {

// Feeds the engine's primary pointer from SDL events: the left mouse button, or the first
// finger down while no other finger is (later fingers are ignored until it lifts). SDL's
// mouse events synthesised from touches are skipped, so a touch counts once. Positions
// become drawable pixels with the origin at the bottom left: mouse coordinates are scaled
// from window points (high-density displays), finger coordinates from 0..1. When the
// picture shows in part of the window (SetPicture), positions are the picture's pixels and a
// press that starts on the bars around it is not fed.
class SdlPointerFeed {
 public:
  // Window size in points and drawable size in pixels, as of this frame; the picture fills
  // the drawable.
  void SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);
  // Where the picture shows in the drawable, and its own size in pixels (after SetSizes).
  void SetPicture(const Letterbox& shown, int pictureWidth, int pictureHeight);
  // Returns true when the event concerned the pointer.
  bool Handle(const SDL_Event& event, Input& input);

 private:
  Vec2 FromWindow(float x, float y) const;
  Vec2 FromNormalised(float x, float y) const;
  // Drawable pixels (y down) to the picture's pixels (y up).
  Vec2 ToPicture(float x, float y) const;
  bool OnPicture(Vec2 pictureAt) const;

  int windowW_ = 1;
  int windowH_ = 1;
  int drawW_ = 1;
  int drawH_ = 1;
  Letterbox shown_{0, 0, 1, 1};
  int pictureW_ = 1;
  int pictureH_ = 1;
  bool fingerDown_ = false;
  SDL_FingerID finger_ = 0;
  bool mouseDown_ = false;
};

}  // namespace engine
