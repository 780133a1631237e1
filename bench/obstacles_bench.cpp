// Long levels: the track loop fills the scene as the ball advances and nothing spawned is
// ever given back, so level 1,000 (60,000 units) ends with tens of thousands of objects.
// These benchmarks play a track of a level's length headless (no rendering) with the
// real templates of map 10 and record the mean and worst frame, the live objects at the
// end and the process's peak memory. The ball is kept protected and carried along the
// track at kUnitsPerFrame, so the run always reaches the end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "PeakMemory.h"
#include "foundation/Pool.h"
#include "platform/engine/core/AppPaths.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/harness/HeadlessRunner.h"
#include "platform/engine/physics/CircleCollider2D.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/InstallUi.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/haptics/Haptics.h"
#include "platform/prefs/PrefsSystem.h"
#include "platform/tween/TweenSystem.h"
#include "run/Common.h"
#include "run/GameManager.h"
#include "run/PlayerControl.h"
#include "scenes/GameServices.h"
#include "scenes/art/ArtLibrary.h"
#include "scenes/prefabs/CoinCounterPrefab.h"
#include "scenes/prefabs/GiftBurstPrefab.h"
#include "scenes/prefabs/PanelLayout.h"
#include "scenes/prefabs/ProjectLayers.h"
#include "scenes/prefabs/TrackPrefab.h"

namespace {

constexpr float kFrame = 0.02f;         // one physics step a frame
constexpr float kUnitsPerFrame = 1.0f;  // 50 units a second: faster than any map, to keep runs short
constexpr float kBallY = 2.0f;

// A map scene reduced to what a run on the track needs: camera, ball, run controller,
// canvas with the tips panel and the track loop of map 10.
class TrackScene {
 public:
  explicit TrackScene(float length) {
    inkroll::scenes::ResetClassWideState();
    inkroll::GameManager::level = 1;
    e.screen() = {1080, 1920};
    e.AddSystem(std::make_unique<prefs::PrefsSystem>(prefs::PreferenceStore::InMemory()));
    engine::InstallPhysics(e);
    engine::AppPaths paths;
    const char* assets = std::getenv("INKROLL_ASSETS");
    paths.assets = assets != nullptr ? assets : "assets";
    paths.saveDir = std::filesystem::temp_directory_path();
    engine::InstallUi(e, paths);
    tween::InstallTweens(e);
    e.AddSystem(std::make_unique<haptics::Haptics>());
    art = &inkroll::art::InstallArt(e);
    inkroll::scenes::InstallPanelLayouts(e, paths.assets);
    inkroll::scenes::ProjectLayers::Configure(e);
    e.scenes().Register({"Map10", 10, [this](engine::Engine& en) { Build(en); }});
    runner.LoadScene("Map10");
    runner.Step();
    gm->distance = length;
    ball->isReborn = true;
    ball->rebornTime = 1.0e9f;
    inkroll::GameManager::isStart = true;
  }
  ~TrackScene() { inkroll::scenes::ResetClassWideState(); }

  // Carries the ball one step along the track and runs one frame. The ball is placed by its
  // distance along the track: past 4,096 units the world has been shifted back, and a ball
  // put at the track's x would be shifted again every frame, with everything placed.
  void Advance() {
    x_ += kUnitsPerFrame;
    ball->transform().SetPosition({gm->WorldX(static_cast<double>(x_)), kBallY, 0.0f});
    gm->nowDistance = std::max(gm->nowDistance, x_);
    runner.Step();
  }
  float x() const { return x_; }

  engine::Engine e;
  engine::HeadlessRunner runner{e, kFrame};
  inkroll::art::ArtLibrary* art = nullptr;
  inkroll::GameManager* gm = nullptr;
  inkroll::PlayerControl* ball = nullptr;

 private:
  void Build(engine::Engine& en) {
    auto& cam = en.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0.0f, 0.0f, -10.0f});
    cam.AddComponent<engine::Camera>().orthographicSize = 6.0f;

    auto& ballObject = en.CreateObject("Player");
    ballObject.SetTag("Player");
    ballObject.SetLayer(inkroll::scenes::ProjectLayers::kBall);
    auto& body = ballObject.AddComponent<engine::Rigidbody2D>();
    body.SetGravityScale(0.0f);
    body.SetSleepingAllowed(false);
    ballObject.AddComponent<engine::CircleCollider2D>().SetRadius(0.32f);
    ball = &ballObject.AddComponent<inkroll::PlayerControl>();

    auto& canvas = en.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& panel = en.CreateObject("TipsPanel", &canvas.transform());
    engine::RectTransform::Of(panel).Fill();

    gm = &en.CreateObject("GameManager").AddComponent<inkroll::GameManager>();
    gm->canvasRect = &engine::RectTransform::Of(canvas);
    gm->distanceText = &en.CreateObject("Distance", &canvas.transform()).AddComponent<engine::Text>();
    gm->End = &en.CreateObject("End").transform();

    engine::GameObject& loopRoot = en.CreateObject("LoopControl");
    inkroll::scenes::BuildTrack(en, inkroll::scenes::TrackTemplates::ForMap(*art, 10), panel.transform(),
                                loopRoot);
    // The gifts the ball runs through burst into coins that fly to the counter.
    inkroll::scenes::BuildCoinCounter(en, engine::RectTransform::Of(canvas), *art);
    inkroll::scenes::BuildGiftBurst(en, *art);
  }

  float x_ = 0.0f;
};

float TrackLength(int level) {
  inkroll::GameManager::level = level;
  if (level > inkroll::GameManager::kLastTunedLevel) {
    return static_cast<float>(inkroll::GameManager::kDistancePerLevelAbove * level);
  }
  return static_cast<float>(inkroll::Common::TotalDistance("Map10", level));
}

// Plays a whole level once per iteration; frame costs are timed one by one.
void BM_PlayLevel(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  std::unique_ptr<TrackScene> held;
  for (auto _ : state) {
    state.PauseTiming();
    held.reset();  // the previous scene's teardown is not a frame
    held = std::make_unique<TrackScene>(TrackLength(level));
    TrackScene& scene = *held;
    state.ResumeTiming();
    double total = 0.0;
    double worst = 0.0;
    long frames = 0;
    while (scene.x() < scene.gm->distance) {
      const auto start = std::chrono::steady_clock::now();
      scene.Advance();
      const double ms =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      total += ms;
      worst = std::max(worst, ms);
      ++frames;
    }
    state.counters["track"] = static_cast<double>(scene.gm->distance);
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["mean_ms"] = total / static_cast<double>(frames);
    state.counters["worst_ms"] = worst;
    state.counters["objects"] = static_cast<double>(scene.e.objectCount());
    state.counters["peak_MB"] = PeakMegabytes();
  }
}
BENCHMARK(BM_PlayLevel)->Arg(50)->Arg(200)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

// One frame at the finish of a track already filled to the end: what every frame costs
// once tens of thousands of obstacles lie behind the ball.
void BM_FrameOnFilledTrack(benchmark::State& state) {
  TrackScene scene(static_cast<float>(state.range(0)));
  while (scene.x() < scene.gm->distance - 1.0f) scene.Advance();
  // Hold the ball where it is; the loop has nothing left to spawn.
  for (auto _ : state) scene.runner.Step();
  state.counters["objects"] = static_cast<double>(scene.e.objectCount());
}
BENCHMARK(BM_FrameOnFilledTrack)->Arg(1080)->Arg(12000)->Arg(60000)->Unit(benchmark::kMicrosecond);

}  // namespace
