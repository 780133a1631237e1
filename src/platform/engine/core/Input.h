#pragma once

#include <functional>
#include <vector>

#include "platform/engine/core/Vec2.h"

namespace engine {

// An area of the screen in pixels, origin bottom left.
struct ScreenArea {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
};

// The primary pointer: the first touch, or the left mouse button. Positions are screen
// pixels with the origin at the bottom left. Events are fed before a frame (by the SDL
// event pump or a headless script) and the per-frame edges are cleared after it.
//
// Something drawn over the game that handles the pointer itself (a shown ad, a banner)
// covers its area: a press that begins inside a covered area belongs to the cover, and
// until it lifts the game's readers see no press, hold or release. The cover reads the
// pointer through the Raw readers.
class Input {
 public:
  bool GetMouseButtonDown() const { return pressedThisFrame_ && !covered_; }
  bool GetMouseButtonUp() const { return releasedThisFrame_ && !covered_; }
  bool GetMouseButton() const { return held_ && !covered_; }
  Vec2 mousePosition() const { return position_; }

  // The pointer as it is, covered or not.
  bool RawButtonDown() const { return pressedThisFrame_; }
  bool RawButtonUp() const { return releasedThisFrame_; }
  bool RawButton() const { return held_; }
  // True when the current (or last) press began inside a covered area.
  bool pressCovered() const { return covered_; }

  // Covers `area` for `owner` (one area per owner; a new one replaces the old), or lifts
  // the owner's cover. A press already under way is left to the game.
  void Cover(const void* owner, ScreenArea area);
  void Uncover(const void* owner);
  bool IsCovered(Vec2 screenPixels) const;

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
  struct Cover_ {
    const void* owner;
    ScreenArea area;
  };

  bool pressedThisFrame_ = false;
  bool releasedThisFrame_ = false;
  bool held_ = false;
  bool covered_ = false;  // the press began inside a cover
  Vec2 position_{};
  Observer observer_;
  std::vector<Cover_> covers_;
};

}  // namespace engine
