/*
 * Turns SDL mouse and finger events into the presses, moves and releases of one pointer, placed in
 * the picture's pixels. Both kinds of position first become drawable pixels and then pass through
 * ToPicture, which undoes the letterboxing and flips the y axis. SetSizes also resets the picture
 * to the whole drawable, so a letterboxed picture needs SetPicture again after it.
 */
#include "platform/engine/render/SdlPointerFeed.h"

#include <algorithm>

namespace engine {

void SdlPointerFeed::SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) {
  windowW_ = std::max(windowWidth, 1);
  windowH_ = std::max(windowHeight, 1);
  drawW_ = std::max(drawableWidth, 1);
  drawH_ = std::max(drawableHeight, 1);
  SetPicture({0, 0, drawW_, drawH_}, drawW_, drawH_);
}

void SdlPointerFeed::SetPicture(const Letterbox& shown, int pictureWidth, int pictureHeight) {
  shown_ = shown;
  shown_.width = std::max(shown_.width, 1);
  shown_.height = std::max(shown_.height, 1);
  pictureW_ = std::max(pictureWidth, 1);
  pictureH_ = std::max(pictureHeight, 1);
}

// For a 400 x 300 picture shown 800 x 600 at (100, 0), drawable (300, 150) becomes x = (300 - 100)
// * 0.5 = 100 and y = 300 - 150 * 0.5 = 225.
Vec2 SdlPointerFeed::ToPicture(float x, float y) const {
  const float sx = static_cast<float>(pictureW_) / static_cast<float>(shown_.width);
  const float sy = static_cast<float>(pictureH_) / static_cast<float>(shown_.height);
  return {(x - static_cast<float>(shown_.x)) * sx,
          static_cast<float>(pictureH_) - (y - static_cast<float>(shown_.y)) * sy};
}

Vec2 SdlPointerFeed::FromWindow(float x, float y) const {
  const float sx = static_cast<float>(drawW_) / static_cast<float>(windowW_);
  const float sy = static_cast<float>(drawH_) / static_cast<float>(windowH_);
  return ToPicture(x * sx, y * sy);
}

Vec2 SdlPointerFeed::FromNormalised(float x, float y) const {
  return ToPicture(x * static_cast<float>(drawW_), y * static_cast<float>(drawH_));
}

// The y bounds mirror the x bounds because y was flipped: the top edge of the shown part lands on
// pictureH_, which is inside, and its bottom edge on 0, which is outside.
bool SdlPointerFeed::OnPicture(Vec2 at) const {
  return at.x >= 0.0f && at.x < static_cast<float>(pictureW_) && at.y > 0.0f &&
         at.y <= static_cast<float>(pictureH_);
}

bool SdlPointerFeed::Handle(const SDL_Event& event, Input& input) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || fingerDown_)
        return false;
      const Vec2 at = FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      if (down == mouseDown_) return false;      // a repeat, or a release of a press we never saw
      if (down && !OnPicture(at)) return false;  // on the bars beside the picture
      // Only a press is tested against the picture. A release on the bars is still fed, or the
      // pointer would stay down.
      mouseDown_ = down;
      down ? input.FeedDown(at) : input.FeedUp(at);
      return true;
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID || fingerDown_) return false;
      input.FeedMove(FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
      return true;
    case SDL_FINGERDOWN:
      // Mouse and finger shut each other out while either is down, so a press cannot be ended by
      // the other's release.
      if (fingerDown_ || mouseDown_) return false;
      if (!OnPicture(FromNormalised(event.tfinger.x, event.tfinger.y))) return false;
      fingerDown_ = true;
      finger_ = event.tfinger.fingerId;
      input.FeedDown(FromNormalised(event.tfinger.x, event.tfinger.y));
      return true;
    case SDL_FINGERMOTION:
      if (!fingerDown_ || event.tfinger.fingerId != finger_) return false;
      input.FeedMove(FromNormalised(event.tfinger.x, event.tfinger.y));
      return true;
    case SDL_FINGERUP:
      if (!fingerDown_ || event.tfinger.fingerId != finger_) return false;
      fingerDown_ = false;
      input.FeedUp(FromNormalised(event.tfinger.x, event.tfinger.y));
      return true;
    default:
      return false;
  }
}

}  // namespace engine
