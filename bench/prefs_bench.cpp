// What saving costs a frame: one committed write of each kind, one read, and opening the
// store at start-up. Files go to a fresh folder under the system temp directory (or
// $INKROLL_BENCH_DIR, to measure a particular disk).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "platform/prefs/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;

// Owns one benchmark's folder from construction to destruction. Declare it before the store:
// locals are destroyed in reverse order, so the store goes first and the folder is removed after
// it.
class ScratchDir {
 public:
  ScratchDir() {
    const char* base = std::getenv("INKROLL_BENCH_DIR");
    // The random suffix gives each run its own folder, so a save left by an earlier run is not
    // picked up.
    path_ = fs::path(base != nullptr ? base : fs::temp_directory_path().string()) /
            ("inkroll-bench-" + std::to_string(std::random_device{}()));
    fs::create_directories(path_);
  }
  ~ScratchDir() {
    // The error_code overload reports a failed removal instead of throwing, since an exception
    // leaving a destructor would end the process.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// A store holding what a long-played save holds.
std::unique_ptr<prefs::PreferenceStore> PlayedStore(const fs::path& dir) {
  auto store = prefs::PreferenceStore::Open(dir);
  for (const char* key :
       {"Level", "TotalCoin", "Lives", "MagnetoLevel", "BallSkin", "LineSkin", "SignNum", "Voice", "Shock"}) {
    store->SetInt(key, 1);
  }
  store->SetFloat("GiftProgress", 0.5f);
  store->SetString("LastTime", "01/01/2021");
  store->SetString("BallArray", "2|1|1|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0");
  store->SetString("LineArray", "2|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0");
  return store;
}

void BM_CommittedIntWrite(benchmark::State& state) {
  ScratchDir dir;
  auto store = PlayedStore(dir.path());
  int coins = 0;
  // PlayedStore leaves TotalCoin at 1, so the first write repeats that value and each later one
  // (2, 3, ...) changes it.
  for (auto _ : state) store->SetInt("TotalCoin", ++coins);
  state.counters["persistent"] = store->persistent() ? 1 : 0;
}
BENCHMARK(BM_CommittedIntWrite)->Unit(benchmark::kMicrosecond);

void BM_CommittedArrayWrite(benchmark::State& state) {
  ScratchDir dir;
  auto store = PlayedStore(dir.path());
  bool flip = false;
  for (auto _ : state) {
    // Flipped before the write, so the first pass stores "1|2|1..." over the "2|1|1..." from
    // PlayedStore and each pass changes the value.
    flip = !flip;
    store->SetString("BallArray", flip ? "1|2|1|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0"
                                       : "2|1|1|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0");
  }
}
BENCHMARK(BM_CommittedArrayWrite)->Unit(benchmark::kMicrosecond);

void BM_Read(benchmark::State& state) {
  ScratchDir dir;
  auto store = PlayedStore(dir.path());
  for (auto _ : state) {
    benchmark::DoNotOptimize(store->GetInt("TotalCoin", 0));
    benchmark::DoNotOptimize(store->GetString("LineArray"));
  }
}
BENCHMARK(BM_Read)->Unit(benchmark::kNanosecond);

void BM_OpenAtStartUp(benchmark::State& state) {
  ScratchDir dir;
  // The returned store is dropped at once, so it is destroyed before the loop opens the folder it
  // filled.
  PlayedStore(dir.path());
  // The opened store is a temporary, so the time includes destroying it as well as opening it.
  for (auto _ : state) benchmark::DoNotOptimize(prefs::PreferenceStore::Open(dir.path()));
}
BENCHMARK(BM_OpenAtStartUp)->Unit(benchmark::kMicrosecond);

}  // namespace
