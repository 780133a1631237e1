#pragma once

#include <functional>

#include "platform/engine/core/Vec2.h"

namespace engine {

// The primary pointer: the first touch, or the left mouse button. Positions are screen
// pixels with the origin at the bottom left. Events are fed before a frame (by the SDL
// event pump or a headless script) and the per-frame edges are cleared after it.
class Input {
 public:
  bool GetMouseButtonDown() const { return pressedThisFrame_; }
  bool GetMouseButtonUp() const { return releasedThisFrame_; }
  bool GetMouseButton() const { return held_; }
  Vec2 mousePosition() const { return position_; }

  void FeedDown(Vec2 screenPixels);
  void FeedMove(Vec2 screenPixels);
  void FeedUp(Vec2 screenPixels);

  // Hears every event fed, in order, before it counts, and may drop it by returning false
  // (a recording of the run hears them; a replay drops all but its own). One at a time,
  // empty for none.
  enum class Feed { Down, Move, Up };
  using Observer = std::function<bool(Feed, Vec2)>;
  void SetObserver(Observer observer) { observer_ = std::move(observer); }

  // Called by the engine at the end of every frame.
  void EndFrame();

 private:
  bool pressedThisFrame_ = false;
  bool releasedThisFrame_ = false;
  bool held_ = false;
  Vec2 position_{};
  Observer observer_;
};

}  // namespace engine
