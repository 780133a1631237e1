// Start-up as a player meets it: the game's executable started afresh with an empty save
// folder (a first launch), timed from the start of the process to the line it prints once
// the first frame of the opening scene is done (before it tears down). Headless always; in a
// window too when a display is set (DISPLAY, e.g. an Xvfb server), and there also against
// minimal_window, the least program that opens a window and one font and shows one frame,
// started in turn with the game so that both meet the same machine. Figures and goals:
// docs/performance.md.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/harness/TempFolder.h"

extern char** environ;

namespace {

struct Start {
  double seconds = 0.0;     // from the spawn to the first line
  double cpuSeconds = 0.0;  // the processor time of all its threads until then
};

// The processor time the threads of process `pid` have had, in seconds (the kernel's own
// count in nanoseconds, not the 10 ms ticks of /proc/PID/stat).
double ProcessCpuSeconds(pid_t pid) {
  double total = 0.0;
  std::error_code ec;
  const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
  for (const auto& task : std::filesystem::directory_iterator(tasks, ec)) {
    std::ifstream stat(task.path() / "schedstat");
    double ns = 0.0;
    if (stat >> ns) total += ns * 1e-9;
  }
  return total;
}

// A pause before each start, untimed: the display finishes with a program that has left
// (its window, its shared memory) after the program has gone, and a program that connects
// meanwhile waits for it, so without the pause each start would pay for the one before.
constexpr auto kSettle = std::chrono::milliseconds(300);

// Starts `program` with these arguments and waits for its first line of output; false when
// it printed none or failed.
bool RunProgram(std::vector<std::string> args, Start& start) {
  std::this_thread::sleep_for(kSettle);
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
  const auto begin = std::chrono::steady_clock::now();
  const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  close(out[1]);
  bool line = false;
  char c = 0;
  while (spawned == 0 && !line && read(out[0], &c, 1) == 1) line = c == '\n';
  start.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
  if (spawned == 0) start.cpuSeconds = ProcessCpuSeconds(pid);
  close(out[0]);
  if (spawned != 0) return false;
  int status = 0;
  waitpid(pid, &status, 0);
  return line && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The game with these arguments and a fresh save folder.
bool RunGame(std::vector<std::string> args, Start& start) {
  engine::TempFolder save;
  args.insert(args.begin(), INKROLL_BENCH_GAME);
  args.push_back("--save-dir");
  args.push_back(save.path().string());
  return RunProgram(std::move(args), start);
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n == 0 ? 0.0 : (n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0);
}

void TimeStarts(benchmark::State& state, const std::vector<std::string>& args) {
  for (auto _ : state) {
    Start start;
    if (!RunGame(args, start)) {
      state.SkipWithError("the game did not start, draw its first frame and exit cleanly");
      return;
    }
    state.SetIterationTime(start.seconds);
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

// The window start against minimal_window's: kStartPairs starts of each, in turn (the
// minimal program first, then the game), so a change in the machine's load falls on both.
// Reports each one's median wall and processor time to the first frame and their ratios.
constexpr int kStartPairs = 9;

void BM_WindowStartOverMinimal(benchmark::State& state) {
  if (std::getenv("DISPLAY") == nullptr) {
    state.SkipWithError("no DISPLAY: the window start-up needs one (an Xvfb server will do)");
    return;
  }
  std::vector<double> game, gameCpu, minimal, minimalCpu;
  for (auto _ : state) {
    for (int i = 0; i < kStartPairs; ++i) {
      Start least;
      Start ours;
      if (!RunProgram({INKROLL_BENCH_MINIMAL}, least)) {
        state.SkipWithError("minimal_window did not open its window and font and exit cleanly");
        return;
      }
      if (!RunGame({"--frames", "1"}, ours)) {
        state.SkipWithError("the game did not start, draw its first frame and exit cleanly");
        return;
      }
      minimal.push_back(least.seconds);
      minimalCpu.push_back(least.cpuSeconds);
      game.push_back(ours.seconds);
      gameCpu.push_back(ours.cpuSeconds);
    }
    state.SetIterationTime(Median(game));
  }
  state.counters["game_ms"] = Median(game) * 1e3;
  state.counters["minimal_ms"] = Median(minimal) * 1e3;
  state.counters["game_cpu_ms"] = Median(gameCpu) * 1e3;
  state.counters["minimal_cpu_ms"] = Median(minimalCpu) * 1e3;
  state.counters["game_over_minimal"] = Median(game) / Median(minimal);
  state.counters["game_cpu_over_minimal"] = Median(gameCpu) / Median(minimalCpu);
}
BENCHMARK(BM_WindowStartOverMinimal)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
