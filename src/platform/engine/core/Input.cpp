#include "platform/engine/core/Input.h"

namespace engine {

void Input::FeedDown(Vec2 screenPixels) {
  if (observer_ && !observer_(Feed::Down, screenPixels)) return;
  position_ = screenPixels;
  if (!held_) pressedThisFrame_ = true;
  held_ = true;
}

void Input::FeedMove(Vec2 screenPixels) {
  if (observer_ && !observer_(Feed::Move, screenPixels)) return;
  position_ = screenPixels;
}

void Input::FeedUp(Vec2 screenPixels) {
  if (observer_ && !observer_(Feed::Up, screenPixels)) return;
  position_ = screenPixels;
  if (held_) releasedThisFrame_ = true;
  held_ = false;
}

void Input::EndFrame() {
  pressedThisFrame_ = false;
  releasedThisFrame_ = false;
}

}  // namespace engine
