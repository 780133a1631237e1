// Frame cost of the software renderer at a phone's full resolution (1080 x 1920) for a
// typical scene: a few hundred sprites, a drawn line of 50 points, a trail, a few particle
// systems and a global light. The budget is one 60 Hz frame, 16.7 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "platform/engine/core/Engine.h"
#include "platform/engine/harness/HeadlessRunner.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Light2D.h"
#include "platform/engine/render/LineRenderer.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/render/TrailRenderer.h"

namespace {

engine::SpriteRef Disc(int size, float ppu) {
  auto image = std::make_shared<engine::Image>(size, size);
  const float r = size * 0.5f;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float d = std::hypot(x + 0.5f - r, y + 0.5f - r);
      std::uint8_t* p = &image->rgba[(y * size + x) * 4];
      p[0] = 255;
      p[1] = static_cast<std::uint8_t>(120 + x % 100);
      p[2] = 80;
      p[3] = static_cast<std::uint8_t>(std::clamp(r - d, 0.0f, 1.0f) * 255);
    }
  }
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->image = image;
  sprite->pixelsPerUnit = ppu;
  return sprite;
}

// A picture `clearRows` rows of nothing over a wavy, soft-edged opaque body.
engine::SpriteRef Backdrop(int w, int h, int clearRows) {
  auto image = std::make_shared<engine::Image>(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const float edge = clearRows + 20.0f * std::sin(x * 0.05f);
      std::uint8_t* p = &image->rgba[(y * w + x) * 4];
      p[0] = 90;
      p[1] = static_cast<std::uint8_t>(150 + y / 4);
      p[2] = 200;
      p[3] = clearRows == 0 ? 255 : static_cast<std::uint8_t>(std::clamp(y - edge, 0.0f, 1.0f) * 255);
    }
  }
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->image = image;
  sprite->pixelsPerUnit = 100.0f;
  return sprite;
}

void BuildScene(engine::Engine& e, int sprites, bool light) {
  auto& cam = e.CreateObject("Main Camera");
  cam.SetTag("MainCamera");
  cam.transform().SetPosition({0, 0, -10});
  cam.AddComponent<engine::Camera>().orthographicSize = 9.6f;
  if (light) e.CreateObject("Light").AddComponent<engine::Light2D>().intensity = 0.95f;

  // A full-screen opaque sky, hills over the lower half, then small sprites spread over
  // the view, a few of them turning (the ball, a rotating obstacle, spinning coins).
  auto& sky = e.CreateObject("Sky").AddComponent<engine::SpriteRenderer>();
  sky.sprite = Backdrop(16, 256, 0);
  sky.transform().SetLocalScale({67.5f, 7.5f, 1});
  sky.sortingLayerName = "Background";
  auto& hills = e.CreateObject("Hills").AddComponent<engine::SpriteRenderer>();
  hills.sprite = Backdrop(512, 256, 120);
  hills.transform().SetPosition({0, -4.8f, 0});
  hills.transform().SetLocalScale({2.4f, 3.75f, 1});
  hills.sortingLayerName = "Background";
  hills.sortingOrder = 1;
  const auto small = Disc(64, 100);
  for (int i = 0; i < sprites; ++i) {
    auto& obj = e.CreateObject("Sprite");
    obj.transform().SetPosition({-5.0f + (i % 20) * 0.5f, -9.0f + (i / 20) * 1.2f, 0});
    obj.transform().SetRotation(i % 30 == 0 ? i * 7.0f : 0.0f);
    obj.transform().SetLocalScale({1.2f, 1.2f, 1});
    obj.AddComponent<engine::SpriteRenderer>().sprite = small;
  }
  auto& line = e.CreateObject("Line").AddComponent<engine::LineRenderer>();
  std::vector<engine::Vec3> points;
  for (int i = 0; i < 50; ++i) points.push_back({-5.0f + i * 0.2f, std::sin(i * 0.3f) * 2.0f, 0});
  line.SetPositions(points);
  line.startWidth = line.endWidth = 0.3f;
  line.colorGradient =
      engine::Gradient::Between(engine::Color{0.2f, 0.4f, 1, 1}, engine::Color{1, 0.3f, 0.6f, 1});
  auto& trail = e.CreateObject("Trail").AddComponent<engine::TrailRenderer>();
  trail.emitting = false;
  trail.time = 1e9f;
  trail.startWidth = 0.5f;
  trail.SetPositions(points);
  for (int i = 0; i < 3; ++i) {
    auto& ps = e.CreateObject("Particles").AddComponent<engine::ParticleSystem>();
    ps.transform().SetPosition({-3.0f + i * 3.0f, 0, 0});
    ps.rateOverTime = 60.0f;
    ps.startLifetime = 2.0f;
    ps.startSize = {0.1f, 0.4f};
    ps.startSpeed = {1.0f, 3.0f};
    if (i == 1) ps.sprite = small;
  }
}

void BM_RenderFrame(benchmark::State& state) {
  engine::Engine e;
  engine::HeadlessRunner runner(e);
  engine::InstallRender(e, nullptr, 1080, 1920);
  BuildScene(e, static_cast<int>(state.range(0)), state.range(1) != 0);
  runner.Step(120);  // particle systems reach their steady count
  for (auto _ : state) runner.Step();
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RenderFrame)->Args({300, 1})->Args({300, 0})->Args({0, 0})->Unit(benchmark::kMillisecond);

}  // namespace
