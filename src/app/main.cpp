// Inkroll: the executable. A window for players, or headless for tests and soak runs.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "app/DemoScene.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/harness/HeadlessRunner.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/render/SdlPointerFeed.h"
#include "platform/vcam/VirtualCameraSystem.h"

namespace {

struct Options {
  bool headless = false;
  int frames = 0;  // headless: how many frames to run (0: 600)
  int width = 540;
  int height = 960;
  std::string screenshot;  // headless: write the last frame here as a PNG
};

// Larger sides than this are a typing error, not a screen.
constexpr int kMaxSide = 8192;

bool ParseSize(std::string_view text, int& w, int& h) {
  char rest = 0;
  const bool ok = std::sscanf(std::string(text).c_str(), "%dx%d%c", &w, &h, &rest) == 2 && w > 0 && h > 0 &&
                  w <= kMaxSide && h <= kMaxSide;
  if (!ok) std::fprintf(stderr, "inkroll: --size wants WxH, each side 1 to %d\n", kMaxSide);
  return ok;
}

std::optional<Options> Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    auto next = [&]() -> std::optional<std::string_view> {
      if (i + 1 >= argc) return std::nullopt;
      return std::string_view(argv[++i]);
    };
    if (arg == "--headless") {
      o.headless = true;
    } else if (arg == "--frames") {
      auto v = next();
      if (!v) return std::nullopt;
      o.frames = std::atoi(std::string(*v).c_str());
    } else if (arg == "--size") {
      auto v = next();
      if (!v || !ParseSize(*v, o.width, o.height)) return std::nullopt;
    } else if (arg == "--screenshot") {
      auto v = next();
      if (!v || v->empty()) return std::nullopt;
      o.screenshot = std::string(*v);
      o.headless = true;
    } else if (arg == "--help") {
      return std::nullopt;
    } else {
      std::fprintf(stderr, "inkroll: unknown option %s\n", argv[i]);
      return std::nullopt;
    }
  }
  return o;
}

int RunHeadless(engine::Engine& engine, const Options& o) {
  // Drawing costs time, so a headless run renders only when a picture was asked for.
  engine::RenderSystem* render =
      o.screenshot.empty() ? nullptr : &engine::InstallRender(engine, nullptr, o.width, o.height);
  engine::HeadlessRunner runner(engine);
  runner.LoadScene(app::kDemoSceneName);
  runner.Step(o.frames > 0 ? o.frames : 600);
  if (render != nullptr && !render->SaveFrame(o.screenshot)) return 1;
  std::printf("{\"scene\":\"%s\",\"frames\":%llu,\"objects\":%zu}\n", engine.activeSceneName().c_str(),
              static_cast<unsigned long long>(engine.time().frameCount()), engine.objectCount());
  return 0;
}

// The window loop: events feed the pointer, the engine runs a frame (which draws through the
// render system as its last step), the frame is presented, and the loop sleeps to the target
// frame rate (vsync, when the driver has it, paces it too).
int RunWindow(const Options& o) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    engine::Log::Error("APP", std::string("cannot start SDL video: ") + SDL_GetError());
    return 1;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Window* window = SDL_CreateWindow("Inkroll", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                                        o.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) {
    engine::Log::Error("APP", std::string("cannot open a window: ") + SDL_GetError());
    SDL_Quit();
    return 1;
  }
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (renderer == nullptr) {
    engine::Log::Error("APP", std::string("cannot create a renderer: ") + SDL_GetError());
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 1;
  }
  {
    // The engine (and the render system's textures) must go before the renderer.
    engine::Engine engine;
    app::RegisterDemoScene(engine);
    vcam::InstallVirtualCameras(engine);
    engine::InstallRender(engine, renderer, o.width, o.height);
    engine::SdlPointerFeed pointer;
    engine.LoadScene(app::kDemoSceneName);
    engine.ApplyPendingChanges();
    bool running = true;
    Uint64 last = SDL_GetPerformanceCounter();
    while (running) {
      int winW = 0;
      int winH = 0;
      int drawW = 0;
      int drawH = 0;
      SDL_GetWindowSize(window, &winW, &winH);
      SDL_GetRendererOutputSize(renderer, &drawW, &drawH);
      engine.screen() = {drawW, drawH};
      pointer.SetSizes(winW, winH, drawW, drawH);
      SDL_Event e;
      while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) running = false;
        pointer.Handle(e, engine.input());
      }
      const Uint64 now = SDL_GetPerformanceCounter();
      const float dt = static_cast<float>(now - last) / static_cast<float>(SDL_GetPerformanceFrequency());
      last = now;
      engine.Frame(dt);
      SDL_RenderPresent(renderer);
      const int fps = engine.time().targetFrameRate();
      if (fps > 0) {
        const float spent = static_cast<float>(SDL_GetPerformanceCounter() - now) /
                            static_cast<float>(SDL_GetPerformanceFrequency());
        const float budget = 1.0f / static_cast<float>(fps);
        if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0f));
      }
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const auto options = Parse(argc, argv);
  if (!options) {
    std::fprintf(stderr, "usage: inkroll [--size WxH] [--headless [--frames N] [--screenshot FILE.png]]\n");
    return 2;
  }
  if (!options->headless) return RunWindow(*options);
  engine::Engine engine;
  app::RegisterDemoScene(engine);
  vcam::InstallVirtualCameras(engine);
  return RunHeadless(engine, *options);
}
