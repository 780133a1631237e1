// The UI's cost per frame with 200 texts that do not change while 50 tweens run, and the
// cost of the first render of a new 20-character Chinese text (shaping and painting).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/engine/core/Engine.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/InstallUi.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIImage.h"
#include "platform/engine/ui/UiDrawList.h"
#include "platform/engine/ui/UiSystem.h"
#include "platform/engine/ui/Utf8.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenSystem.h"

namespace {

engine::AppPaths Paths() {
  engine::AppPaths paths;
  const char* assets = std::getenv("INKROLL_ASSETS");
  paths.assets = assets != nullptr ? assets : INKROLL_BENCH_ASSETS;
  return paths;
}

// 200 labels in the three scripts on a 1080 x 1920 canvas, and 50 icons pulsing for ever.
void BuildScreen(engine::Engine& e) {
  auto& canvas = e.CreateObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  const char* samples[] = {"Map Level 12", "关卡等级 12", "12 مستوى الخريطة", "Coins 12.5K"};
  for (int i = 0; i < 200; ++i) {
    auto& label = e.CreateObject("Label", &canvas.transform());
    auto& rt = engine::RectTransform::Of(label);
    rt.SetSizeDelta({300, 60});
    rt.SetAnchoredPosition({static_cast<float>(i % 4) * 260 - 390, static_cast<float>(i / 4) * 36 - 900});
    auto& text = label.AddComponent<engine::Text>();
    text.SetText(samples[i % 4] + std::string(" ") + std::to_string(i));
    text.fontSize = 32;
    text.outlineWidth = i % 2 == 0 ? 2.0f : 0.0f;
  }
  for (int i = 0; i < 50; ++i) {
    auto& icon = e.CreateObject("Icon", &canvas.transform());
    auto& rt = engine::RectTransform::Of(icon);
    rt.SetSizeDelta({60, 60});
    rt.SetAnchoredPosition({static_cast<float>(i % 10) * 100 - 450, 900 - static_cast<float>(i / 10) * 100});
    icon.AddComponent<engine::UIImage>();
    tween::DOScale(icon.transform(), 1.2f, 1.0f).SetLoops(tween::kInfiniteLoops, tween::LoopType::Yoyo);
  }
}

// The frame's CPU work: behaviours, tweens, the UI's input and layout, then everything the
// UI pass does before it hands triangles to the renderer (draw list, cached texts).
void BM_Frame200StaticTexts50Tweens(benchmark::State& state) {
  engine::Engine e;
  e.screen() = {1080, 1920};
  tween::InstallTweens(e);
  engine::UiSystem& ui = engine::InstallUi(e, Paths());
  BuildScreen(e);
  engine::UiDrawList list;
  engine::UiMesh mesh;
  const float ppu = engine::Canvas::ScaleFor(e.screen());
  auto frame = [&] {
    e.Frame(1.0f / 60.0f);
    list.Rebuild(e);
    for (const auto& item : list.items()) {
      mesh.Clear();
      item.graphic->Populate(mesh, ui, ppu);
    }
  };
  frame();  // every text painted once
  for (auto _ : state) frame();
  state.counters["graphics"] = static_cast<double>(list.items().size());
  state.counters["tweens"] = static_cast<double>(tween::Tweens(e)->activeCount());
}
BENCHMARK(BM_Frame200StaticTexts50Tweens)->Unit(benchmark::kMicrosecond);

// The same frame drawn in full on the software renderer at phone size (every pixel blended
// on the CPU; on a device the GPU does this part).
void BM_Frame200StaticTexts50TweensSoftwareRendered(benchmark::State& state) {
  engine::Engine e;
  engine::InstallRender(e, nullptr, 1080, 1920);
  tween::InstallTweens(e);
  engine::InstallUi(e, Paths());
  BuildScreen(e);
  e.Frame(1.0f / 60.0f);
  for (auto _ : state) e.Frame(1.0f / 60.0f);
}
BENCHMARK(BM_Frame200StaticTexts50TweensSoftwareRendered)->Unit(benchmark::kMicrosecond);

// A text never shown before: 20 Chinese characters shaped and painted at a caption's size.
// `cold` walks through fresh ideographs (none in the font's glyph cache yet); warm reuses
// characters already drawn in other orders.
void BM_FirstRenderOfNewChineseText(benchmark::State& state) {
  const bool cold = state.range(0) != 0;
  engine::FontLibrary fonts(Paths().Asset("Fonts"));
  engine::TextShaper shaper(fonts);
  engine::TextRasterizer painter(fonts);
  engine::TextPaint paint;
  char32_t next = 0x4E00;
  std::u32string chars;
  int iteration = 0;
  for (auto _ : state) {
    chars.clear();
    for (int i = 0; i < 20; ++i) {
      if (cold) {
        chars.push_back(next++);
        if (next > 0x9FA5) next = 0x4E00;
      } else {
        chars.push_back(static_cast<char32_t>(0x4E00 + (i * 7 + iteration) % 40));
      }
    }
    ++iteration;
    const engine::TextBitmap bitmap = painter.Paint(shaper.Shape(engine::Utf8::Encode(chars), 48), paint);
    benchmark::DoNotOptimize(bitmap.image.get());
  }
}
BENCHMARK(BM_FirstRenderOfNewChineseText)->ArgName("cold")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
