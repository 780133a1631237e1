// Frame cost of the tween system with the number of tweens a busy screen runs, and the
// cost of making and finishing short tweens and sequences every frame.
#include <benchmark/benchmark.h>

#include "platform/engine/core/Engine.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenSystem.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A mix like a screen's: moves and scales of transforms, counters handing out floats,
// and sequences, every one looping for ever so the set stays the same while measured.
void MakeRunningTweens(engine::Engine& e, int count, float& sink) {
  tween::TweenSystem& tweens = tween::InstallTweens(e);
  for (int i = 0; i < count; ++i) {
    auto& t = e.CreateObject("Animated").transform();
    switch (i % 4) {
      case 0:
        tween::DOMove(t, {5.0f, static_cast<float>(i), 0.0f}, 1.0f)
            .SetLoops(tween::kInfiniteLoops, tween::LoopType::Yoyo);
        break;
      case 1:
        tween::DOScale(t, 1.2f, 1.0f)
            .SetEase(tween::Ease::OutBack)
            .SetLoops(tween::kInfiniteLoops, tween::LoopType::Yoyo);
        break;
      case 2:
        tweens.Float(t, 0.0f, 1000.0f, 1.0f, [&sink](float v) { sink += v; }).SetLoops(tween::kInfiniteLoops);
        break;
      default: {
        auto seq = tweens.NewSequence(t);
        seq.Append(tween::DOLocalMoveY(t, 150.0f, 0.5f)).AppendInterval(0.25f).AppendCallback([&sink] {
          sink += 1.0f;
        });
        seq.SetLoops(tween::kInfiniteLoops);
        break;
      }
    }
  }
}

void BM_FrameWithRunningTweens(benchmark::State& state) {
  engine::Engine e;
  float sink = 0.0f;
  MakeRunningTweens(e, static_cast<int>(state.range(0)), sink);
  e.Frame(kFrame);
  for (auto _ : state) {
    e.Frame(kFrame);
  }
  benchmark::DoNotOptimize(sink);
  state.counters["tweens"] = static_cast<double>(tween::Tweens(e)->activeCount());
}
BENCHMARK(BM_FrameWithRunningTweens)->Arg(50)->Arg(500)->Unit(benchmark::kMicrosecond);

// Ten panels a frame each open with a scale-in and a two-step sequence that completes
// within a few frames: the making, the running and the clean-up of short-lived tweens.
void BM_FrameMakingShortTweens(benchmark::State& state) {
  engine::Engine e;
  tween::TweenSystem& tweens = tween::InstallTweens(e);
  std::vector<engine::Transform*> panels;
  for (int i = 0; i < 10; ++i) panels.push_back(&e.CreateObject("Panel").transform());
  int calls = 0;
  for (auto _ : state) {
    for (engine::Transform* p : panels) {
      p->SetLocalScale({0, 0, 0});
      tween::DOScale(*p, 1.0f, 0.05f).SetEase(tween::Ease::OutBack);
      tweens.NewSequence(*p).Append(tween::DOLocalMoveX(*p, 1.0f, 0.02f)).AppendCallback([&calls] {
        ++calls;
      });
    }
    e.Frame(kFrame);
  }
  benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_FrameMakingShortTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
