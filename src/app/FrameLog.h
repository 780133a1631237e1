#pragma once

#include <SDL.h>

#include <cstdio>
#include <string>

namespace engine {
class Engine;
}

namespace app {

// A window session's frame rate second by second, for the window benchmark
// (scripts/window-bench.sh): with INKROLL_FRAME_LOG naming a file, each second of wall time
// since the first frame appends one JSON line with the frames presented in it, the
// process's processor time so far and the run's state (app::AddRunState), flushed at once
// so a watching script can read it while the game runs.
//   {"second":12,"frames":60,"cpu_ms":4810.2,"scene":"Map10","level":50,"outcome":"playing",...}
class FrameLog {
 public:
  // Off when `path` is empty; a file that cannot be written logs one line and is left off.
  explicit FrameLog(const std::string& path);
  ~FrameLog();
  FrameLog(const FrameLog&) = delete;
  FrameLog& operator=(const FrameLog&) = delete;

  // After each presented frame.
  void Presented(engine::Engine& engine);

 private:
  std::FILE* file_ = nullptr;
  Uint64 start_ = 0;  // the first frame's time, performance counter
  long second_ = 0;   // seconds written
  long frames_ = 0;   // frames presented in the current second
};

}  // namespace app
