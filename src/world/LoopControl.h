#pragma once

#include "foundation/Singleton.h"

namespace inkroll {

// Follows the ball's progress along the track. Every kLeapSpacing units it moves the looping
// background (the children of this object) one leap forward and asks the spawner for an
// obstacle group; every kGiftSpacing units it asks for a gift and a companion. It acts only
// while the run is under way and resumes from the same counters after a pause.
class LoopControl : public Singleton<LoopControl> {
 public:
  // The background leaps when progress passes intervalCount × kHalfLeap; intervalCount
  // then grows by 2, so leaps (and obstacle groups) come every 2 × kHalfLeap = 15.4 units.
  static constexpr float kHalfLeap = 7.7f;
  static constexpr float kIntervalStep = 2.0f;
  // No obstacle group is started this close to the finish.
  static constexpr float kObstacleCutOff = 20.0f;
  static constexpr float kGiftSpacing = 25.0f;

  float intervalCount = 1.0f;  // index of the next background leap
  bool isSpawnGift = false;    // a gift spawn is in progress
  int giftCount = 0;           // gift spawns so far

  // One look at the progress: at most one leap and one gift per call.
  void LoopBG();

 protected:
  void Start() override { isSpawnGift = false; }
  void Update() override;
};

}  // namespace inkroll
