/*
 * Turns fed pointer events into a held state plus press and release edges that last until
 * EndFrame. The observer can veto an event before it changes anything.
 */
#include "platform/engine/core/Input.h"

#include <algorithm>

namespace engine {

void Input::Cover(const void* owner, ScreenArea area) {
  for (Cover_& c : covers_) {
    if (c.owner == owner) {
      c.area = area;
      return;
    }
  }
  covers_.push_back({owner, area});
}

void Input::Uncover(const void* owner) {
  std::erase_if(covers_, [owner](const Cover_& c) { return c.owner == owner; });
}

bool Input::IsCovered(Vec2 p) const {
  return std::any_of(covers_.begin(), covers_.end(), [p](const Cover_& c) { return c.area.Contains(p); });
}

void Input::FeedDown(Vec2 screenPixels) {
  if (observer_ && !observer_(Feed::Down, screenPixels)) return;
  position_ = screenPixels;
  if (!held_) {
    pressedThisFrame_ = true;
    // Judged only when a press begins, so dragging into or out of a cover doesn't change who owns
    // it. A repeated down while held just moves the position.
    covered_ = IsCovered(screenPixels);
  }
  held_ = true;
}

void Input::FeedMove(Vec2 screenPixels) {
  if (observer_ && !observer_(Feed::Move, screenPixels)) return;
  position_ = screenPixels;
}

void Input::FeedUp(Vec2 screenPixels) {
  if (observer_ && !observer_(Feed::Up, screenPixels)) return;
  position_ = screenPixels;
  // An up without a press makes no edge. Down and up within one frame leave both edges set and
  // held_ false.
  if (held_) releasedThisFrame_ = true;
  held_ = false;
}

void Input::EndFrame() {
  pressedThisFrame_ = false;
  releasedThisFrame_ = false;
  // A covered press stays the cover's through its release edge, then the next is judged anew.
  if (!held_) covered_ = false;
}

}  // namespace engine
