#pragma once

namespace tween {

// How a looping tween starts each loop after the first.
enum class LoopType {
  Restart,      // jumps back to the start value and plays forward again
  Yoyo,         // plays backward on every second loop (the ease mirrored), forward on the others
  Incremental,  // keeps going: each loop starts where the last one ended, adding the same change
};

// Loop count meaning "for ever": the tween never completes unless killed.
inline constexpr int kInfiniteLoops = -1;

}  // namespace tween
