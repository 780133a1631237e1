#pragma once

#include <deque>
#include <vector>

#include "autoplay/RouteChooser.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Ref.h"

namespace inkroll::autoplay {

// The things on the track (obstacles, turning obstacles, gifts, companions) kept in x
// order as the spawner places them, so that a look ahead walks only what lies in reach and
// never what the ball has passed. Everything spawned is a child of the spawner's object:
// each update reads only the children added since the last one.
class TrackIndex {
 public:
  // Takes in what the spawner placed since the last call; true when something new came.
  bool Update(engine::Engine& engine);
  // Everything between x0 and x1 as it is now (a companion follows the ball, a taken gift or
  // a hidden obstacle is inactive and left out). Turning obstacles carry their blades' angle.
  std::vector<TrackThing> Between(float x0, float x1) const;
  // The x of the nearest hazard added by the last Update, or a large value when none was.
  float newestHazardX() const { return newestHazardX_; }
  // The world moved along x by dx: the index keys move with it.
  void Shift(float dx);

 private:
  struct Entry {
    float x = 0.0f;  // where it was placed (the index key)
    engine::Ref<engine::GameObject> object;
    TrackThing shape;  // the position is refreshed from the object when read
  };
  static bool Describe(engine::GameObject& obj, TrackThing& out);
  // True for a child read by an earlier update (it stands among the last children seen
  // then) and for a companion already followed.
  bool Known(const engine::GameObject& obj) const;

  // Ordered by x. A deque: new things are placed ahead of the ball, so they go in near the
  // end, and a deque grows without moving what it holds (a long level holds tens of
  // thousands of things, and copying them all at a growth would stall one frame).
  std::deque<Entry> entries_;
  // Companions follow the ball and go back to the pool to be placed again: read live.
  std::vector<engine::Ref<engine::GameObject>> companions_;
  // The last children seen by the previous update: the only ones read again.
  std::vector<engine::Ref<engine::GameObject>> lastSeen_;
  std::size_t seenChildren_ = 0;
  std::size_t droppedSeen_ = 0;  // the culler's count of dropped children at that update
  static constexpr float kNoHazard = 1e9f;
  float newestHazardX_ = kNoHazard;
};

}  // namespace inkroll::autoplay
