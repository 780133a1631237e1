// Frame cost with many idle behaviours, and the cost of loading a large scene.
#include <benchmark/benchmark.h>

#include "platform/engine/core/Engine.h"

namespace {

class Idle : public engine::Component {
 protected:
  void Update() override {}
  void FixedUpdate() override {}
};

void BM_FrameWithIdleComponents(benchmark::State& state) {
  engine::Engine e;
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) e.CreateObject("Idle").AddComponent<Idle>();
  e.Frame(1.0f / 60.0f);  // everything starts
  for (auto _ : state) {
    // 0.02 s per frame: exactly one physics step, so each frame runs both walks.
    e.Frame(0.02f);
  }
  state.counters["components"] = count;
}
BENCHMARK(BM_FrameWithIdleComponents)->Arg(20000)->Unit(benchmark::kMicrosecond);

void BM_LoadScene(benchmark::State& state) {
  engine::Engine e;
  const auto count = static_cast<int>(state.range(0));
  auto build = [count](engine::Engine& en) {
    for (int i = 0; i < count; ++i) {
      auto& obj = en.CreateObject("Obj" + std::to_string(i % 100));
      obj.transform().SetLocalPosition({static_cast<float>(i), 0.0f, 0.0f});
      obj.AddComponent<Idle>();
    }
  };
  e.scenes().Register({"A", 1, build});
  e.scenes().Register({"B", 2, build});
  bool flip = false;
  for (auto _ : state) {
    e.LoadScene(flip ? "A" : "B");
    flip = !flip;
    // Includes destroying the previous scene's objects, as a real load does.
    e.ApplyPendingChanges();
  }
  state.counters["objects"] = count;
}
BENCHMARK(BM_LoadScene)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
