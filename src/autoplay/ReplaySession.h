#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "autoplay/Replay.h"
#include "platform/clock/ClockSources.h"
#include "scenes/HeadlessGame.h"

namespace inkroll::autoplay {

// Records a headless game into a Replay, or plays one back in it, through the runner's
// frame hooks and the pointer's observer. Made right after the game (before anything is
// loaded), it takes or restores the save; it detaches when it goes.
//
// Recording keeps every pointer event with its frame and the state after every frame.
// Playing feeds the recorded events at their frames and drops every other one (whatever
// drives the game may go on deciding, but only the recording reaches the game), and
// compares each frame's state with the recorded one.
class ReplaySession {
 public:
  ReplaySession(scenes::HeadlessGame& game, Replay& recording);
  ReplaySession(scenes::HeadlessGame& game, const Replay& playing);
  ~ReplaySession();
  ReplaySession(const ReplaySession&) = delete;
  ReplaySession& operator=(const ReplaySession&) = delete;

  // Playing: the first frame that differed (or was not recorded), how; empty while none.
  const std::string& mismatch() const { return mismatch_; }
  // Playing: the recording's last frame has been played, or a frame differed.
  bool over() const {
    return !mismatch_.empty() || (playing_ != nullptr && nextState_ >= playing_->states.size());
  }

  // A clock standing still at `unixSeconds`: the clock of every recorded or replayed game.
  static clockservice::ClockSources StillClock(std::int64_t unixSeconds);
  // Now, in whole seconds, for a new recording's clock.
  static std::int64_t Now();

  // What the game shows after a frame, as one line: the scene, whether the ball is in
  // motion, its position, the furthest distance and the coin total, every float exact.
  static std::string State(engine::Engine& engine);

 private:
  void Feed(engine::Engine& engine);
  void Compare(std::uint64_t frame, const std::string& state);

  scenes::HeadlessGame& game_;
  Replay* recording_ = nullptr;
  const Replay* playing_ = nullptr;
  std::size_t nextEvent_ = 0;
  std::size_t nextState_ = 0;
  bool feeding_ = false;
  std::string mismatch_;
};

}  // namespace inkroll::autoplay
