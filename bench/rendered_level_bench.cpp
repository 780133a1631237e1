// Level 50 played to the flag by the protected bot, every frame drawn in software at
// 1080 x 1920 and timed on its own (autoplay::TimeRenderedLevel): the desktop's side of the
// comparison with the web build, which plays the same frames in the browser
// (index.html?autoplay&level=50&seed=1&frame-times; scripts/web-bench.sh runs both).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "autoplay/FrameTimes.h"

namespace {

constexpr int kLevel = 50;
constexpr std::uint32_t kSeed = 1;

void BM_Level50RenderedWholeLevel(benchmark::State& state) {
  inkroll::autoplay::SessionOptions session;
  const char* env = std::getenv("INKROLL_ASSETS");
  session.assets = env != nullptr ? std::filesystem::path(env) : std::filesystem::path(INKROLL_BENCH_ASSETS);
  session.level = kLevel;
  session.seed = kSeed;
  inkroll::autoplay::FrameTimes times;
  for (auto _ : state) times = inkroll::autoplay::TimeRenderedLevel(session);
  if (times.result.outcome != inkroll::autoplay::Outcome::Finished) {
    state.SkipWithError("the protected bot did not reach the flag of level 50");
    return;
  }
  state.counters["frames"] = static_cast<double>(times.us.size());
  state.counters["mean_frame_us"] = times.MeanUs();
  state.counters["median_frame_us"] = times.MedianUs();
  state.counters["worst_frame_cpu_us"] = times.WorstUs();
}
BENCHMARK(BM_Level50RenderedWholeLevel)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
