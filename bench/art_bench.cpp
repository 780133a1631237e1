// Cost of drawing the game's art: everything at once, and what one map scene needs when
// it first loads (its sky, scenery, ground, sky body and obstacles).
#include <benchmark/benchmark.h>

#include <string>

#include "scenes/art/ArtLibrary.h"

namespace {

void BM_DrawEverySprite(benchmark::State& state) {
  for (auto _ : state) {
    inkroll::art::ArtLibrary library;
    for (const std::string& name : library.Names()) benchmark::DoNotOptimize(library.Get(name));
  }
}
BENCHMARK(BM_DrawEverySprite)->Unit(benchmark::kMillisecond);

void BM_DrawOneMap(benchmark::State& state) {
  const std::string prefix = "map" + std::to_string(state.range(0)) + "/";
  for (auto _ : state) {
    inkroll::art::ArtLibrary library;
    for (const std::string& name : library.Names()) {
      if (name.rfind(prefix, 0) == 0) benchmark::DoNotOptimize(library.Get(name));
    }
  }
}
BENCHMARK(BM_DrawOneMap)->Arg(1)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_DrawBallSkin(benchmark::State& state) {
  for (auto _ : state) {
    inkroll::art::ArtLibrary library;
    benchmark::DoNotOptimize(library.Get("ball/galaxy"));
  }
}
BENCHMARK(BM_DrawBallSkin)->Unit(benchmark::kMillisecond);

}  // namespace
