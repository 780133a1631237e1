#include "app/FrameLog.h"

#include <cerrno>
#include <cstring>
#include <ctime>

#include "app/RunState.h"
#include "autoplay/JsonLine.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"

namespace app {
namespace {

// The processor time of the whole process (the audio thread included), in milliseconds.
double ProcessCpuMs() {
  timespec t{};
  if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t) != 0) return 0.0;
  return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

}  // namespace

FrameLog::FrameLog(const std::string& path) {
  if (path.empty()) return;
  file_ = std::fopen(path.c_str(), "w");
  if (file_ == nullptr) {
    std::string line = "cannot write the frame log ";
    line += path.substr(0, 200);
    line += ": ";
    line += std::strerror(errno);
    engine::Log::Error("APP", line);
  }
}

FrameLog::~FrameLog() {
  if (file_ != nullptr) std::fclose(file_);
}

void FrameLog::Presented(engine::Engine& engine) {
  if (file_ == nullptr) return;
  const Uint64 now = SDL_GetPerformanceCounter();
  if (start_ == 0) start_ = now;
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  // Every whole second that has ended before this frame gets its line (none more than once,
  // a stalled second gets a line of 0 frames).
  while (static_cast<double>(now - start_) >=
         static_cast<double>(second_ + 1) * static_cast<double>(frequency)) {
    ++second_;
    inkroll::autoplay::JsonLine line;
    line.Int("second", second_)
        .Int("frames", frames_)
        .Fixed("cpu_ms", ProcessCpuMs(), 1)
        .Text("scene", engine.activeSceneName());
    AddRunState(engine, line);
    if (std::fprintf(file_, "%s\n", line.str().c_str()) < 0 || std::fflush(file_) != 0) {
      engine::Log::Error("APP", "cannot write the frame log any more; it stops here");
      std::fclose(file_);
      file_ = nullptr;
      return;
    }
    frames_ = 0;
  }
  ++frames_;
}

}  // namespace app
