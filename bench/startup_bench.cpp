// Start-up as a player meets it: the game's executable started afresh with an empty save
// folder (a first launch), timed from the start of the process to the line it prints once
// the first frame of the opening scene is done (before it tears down). Headless always; in a window too when
// a display is set (DISPLAY, e.g. an Xvfb server). Figures and goals: docs/performance.md.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/engine/harness/TempFolder.h"

extern char** environ;

namespace {

// Starts the game with these arguments (and a fresh save folder) and waits for its first
// line of output; false when it printed none or failed. The time taken is in `seconds`.
bool RunGame(std::vector<std::string> args, double& seconds) {
  engine::TempFolder save;
  args.insert(args.begin(), INKROLL_BENCH_GAME);
  args.push_back("--save-dir");
  args.push_back(save.path().string());
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  int out[2];
  if (pipe(out) != 0) return false;
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_adddup2(&files, out[1], 1);
  posix_spawn_file_actions_addclose(&files, out[0]);
  posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const auto start = std::chrono::steady_clock::now();
  const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  close(out[1]);
  bool line = false;
  char c = 0;
  while (spawned == 0 && !line && read(out[0], &c, 1) == 1) line = c == '\n';
  seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  close(out[0]);
  if (spawned != 0) return false;
  int status = 0;
  waitpid(pid, &status, 0);
  return line && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void TimeStarts(benchmark::State& state, const std::vector<std::string>& args) {
  for (auto _ : state) {
    double seconds = 0.0;
    if (!RunGame(args, seconds)) {
      state.SkipWithError("the game did not start, draw its first frame and exit cleanly");
      return;
    }
    state.SetIterationTime(seconds);
  }
}

// Headless (the opening scene built, its art loaded and one frame run; headless runs draw
// only when asked for a picture).
void BM_StartToFirstFrameHeadless(benchmark::State& state) {
  TimeStarts(state, {"--headless", "--frames", "1"});
}
BENCHMARK(BM_StartToFirstFrameHeadless)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(3);

// In a 540 x 960 window (the default), the first frame presented.
void BM_StartToFirstFrameWindow(benchmark::State& state) {
  if (std::getenv("DISPLAY") == nullptr) {
    state.SkipWithError("no DISPLAY: the window start-up needs one (an Xvfb server will do)");
    return;
  }
  TimeStarts(state, {"--frames", "1"});
}
BENCHMARK(BM_StartToFirstFrameWindow)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(3);

}  // namespace
