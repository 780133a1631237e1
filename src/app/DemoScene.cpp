#include "app/DemoScene.h"

#include <cmath>

#include "platform/engine/core/Color.h"

namespace app {
namespace {

class Orbiter : public engine::Component {
 public:
  float radius = 2.0f;
  float speed = 1.0f;  // radians per second
  float phase = 0.0f;
  engine::Color color;

 protected:
  void Update() override {
    phase += speed * engine().time().deltaTime();
    transform().SetLocalPosition({radius * std::cos(phase), radius * std::sin(phase), 0.0f});
    transform().SetLocalRotation(phase * 57.2958f);
  }
};

class Spawner : public engine::Component {
 protected:
  void Update() override {
    if (!engine().input().GetMouseButtonDown()) return;
    AddOrbiter(engine(), engine().random().Range(1.0f, 4.0f));
  }

 public:
  static void AddOrbiter(engine::Engine& e, float radius) {
    auto& obj = e.CreateObject("Orbiter");
    auto& orbit = obj.AddComponent<Orbiter>();
    orbit.radius = radius;
    orbit.speed = e.random().Range(0.5f, 2.0f) * (e.random().Range(0, 2) == 0 ? -1.0f : 1.0f);
    orbit.phase = e.random().Range(0.0f, 6.28f);
    orbit.color = {e.random().Range(0.3f, 1.0f), e.random().Range(0.3f, 1.0f), e.random().Range(0.3f, 1.0f),
                   1.0f};
  }
};

}  // namespace

void RegisterDemoScene(engine::Engine& engine) {
  engine.scenes().Register({std::string(kDemoSceneName), 0, [](engine::Engine& e) {
                              e.CreateObject("Spawner").AddComponent<Spawner>();
                              for (int i = 0; i < 12; ++i) Spawner::AddOrbiter(e, 1.0f + 0.25f * i);
                            }});
}

void DrawDemo(engine::Engine& engine, SDL_Renderer* renderer) {
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  SDL_SetRenderDrawColor(renderer, 120, 200, 255, 255);
  SDL_RenderClear(renderer);
  const float unit = static_cast<float>(w) / 10.0f;  // 10 world units across
  for (Orbiter* o : engine.FindObjectsOfType<Orbiter>()) {
    const auto p = o->transform().position();
    const float size = unit * 0.5f;
    SDL_FRect r{w * 0.5f + p.x * unit - size / 2, h * 0.5f - p.y * unit - size / 2, size, size};
    SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(o->color.r * 255),
                           static_cast<Uint8>(o->color.g * 255), static_cast<Uint8>(o->color.b * 255), 255);
    SDL_RenderFillRectF(renderer, &r);
  }
}

}  // namespace app
