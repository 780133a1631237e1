// The game as a player meets it: a level played from the start prompt to the finish flag
// by the autoplay bot, with the ball kept protected so every run reaches the end. Each
// frame (one HeadlessRunner step, 1/60 s) is timed on its own, so the counters give the
// mean and the worst frame, not only a total. Figures and goals: docs/performance.md.
//
// Protection keeps obstacles from killing the ball but not from blocking it, and the bot
// does not yet steer around every obstacle, so the ball here also passes through them
// (the ball and obstacle layers ignore each other). Obstacles are still spawned, culled,
// stepped and drawn as in play. Protection is renewed before every frame with seconds to
// spare: the ball's own countdown runs in FixedUpdate, ahead of the contacts of the same
// physics step, so setting only isReborn would let a whole-second tick drop it just
// before an obstacle's contact.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "CompositingFloor.h"
#include "PeakMemory.h"
#include "autoplay/AutoplayBot.h"
#include "foundation/PrefKeys.h"
#include "foundation/Prefs.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/harness/HeadlessRunner.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/render/SoftwareCompositor.h"
#include "run/GameManager.h"
#include "run/PlayerControl.h"
#include "scenes/GameServices.h"
#include "scenes/HeadlessGame.h"
#include "scenes/prefabs/ProjectLayers.h"

namespace {

using Clock = std::chrono::steady_clock;

// Map 10, 1,080 units: the level the frame goals are set on.
constexpr int kGoalLevel = 50;
constexpr std::uint32_t kSeed = 1;
constexpr float kProtectionSeconds = 10.0f;
// The ball's x limit: a level longer than this is played on a world shifted back toward the
// origin, and its frames past the mark should cost what those before it do.
constexpr float kFarAlongTrack = 100000.0f;

// With INKROLL_BENCH_FRAMES set to a folder, a rendered run also writes every
// kSavedFrameEvery-th frame there as seed-S-frame-N.png, so that the frames of two builds can
// be compared picture by picture (scripts/compare-frames.py). Writing them costs time: such a
// run's figures are not the benchmark's.
constexpr long kSavedFrameEvery = 250;

std::filesystem::path SavedFramesFolder() {
  const char* env = std::getenv("INKROLL_BENCH_FRAMES");
  return env != nullptr ? std::filesystem::path(env) : std::filesystem::path();
}

std::filesystem::path Assets() {
  const char* env = std::getenv("INKROLL_ASSETS");
  return env != nullptr ? std::filesystem::path(env) : std::filesystem::path(INKROLL_BENCH_ASSETS);
}

// This thread's processor time in microseconds: unlike the wall clock it leaves out the
// time the thread waited for a core, so a busy machine does not pass for a slow frame.
double ThreadCpuMicros() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e6 + static_cast<double>(ts.tv_nsec) * 1e-3;
}

struct FrameStats {
  double wallMs = 0.0;  // the whole run, scene set-up included
  double totalUs = 0.0;
  double worstUs = 0.0;
  double worstCpuUs = 0.0;
  long slowFrames = 0;  // frames over the 1 ms goal, by the wall clock
  long frames = 0;
  double simulatedSeconds = 0.0;
  bool finished = false;
  std::vector<float> cpuPerFrame;  // each frame's processor time, in microseconds
  // The first frame after which the ball had come further along the track than
  // kFarAlongTrack; -1 when it never did.
  long firstFarFrame = -1;
  // What the render caches held after the frame at which they held the most (bytes), and
  // what the process then had resident and the heap held in blocks in use (MB).
  engine::CopyCache::Held copies;
  engine::TextureCache::Held textures;
  double residentMB = 0.0;
  double heapInUseMB = 0.0;
  // A rendered run's content, every frame's pixels by kind, and its compositing floor.
  engine::PixelTally content;
  double floorUs = 0.0;
  double targetPixels = 0.0;

  void Add(double us, double cpuUs) {
    cpuPerFrame.push_back(static_cast<float>(cpuUs));
    totalUs += us;
    worstUs = std::max(worstUs, us);
    worstCpuUs = std::max(worstCpuUs, cpuUs);
    if (us > 1000.0) ++slowFrames;
    ++frames;
  }
};

constexpr double kMegabyte = 1024.0 * 1024.0;

// Keeps what the render caches hold when they hold more than at any frame before.
void NoteCaches(engine::RenderSystem& render, FrameStats& stats) {
  const engine::CopyCache::Held copies =
      render.compositor() != nullptr ? render.compositor()->cache().held() : engine::CopyCache::Held{};
  const engine::TextureCache::Held textures = render.textures().held();
  if (copies.total() + textures.textures + textures.scaled <=
      stats.copies.total() + stats.textures.textures + stats.textures.scaled)
    return;
  stats.copies = copies;
  stats.textures = textures;
  stats.residentMB = ResidentMegabytes();
  const struct mallinfo2 heap = mallinfo2();
  stats.heapInUseMB = static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte;
}

// Sets the kernel's mark of peak resident memory back to what is resident now, once the
// memory the runs before freed is given back to the system, so the peak read after a run
// is that run's own.
void StartOwnPeak() {
  malloc_trim(0);
  ResetPeakMemory();
}

// The run's own peak and what each render cache held when they held the most.
void ReportMemory(benchmark::State& state, const FrameStats& stats) {
  state.counters["peak_MB"] = PeakMegabytes();
  state.counters["cache_sources_MB"] = static_cast<double>(stats.copies.sources) / kMegabyte;
  state.counters["cache_variants_MB"] = static_cast<double>(stats.copies.variants) / kMegabyte;
  state.counters["cache_copies_MB"] = static_cast<double>(stats.copies.copies) / kMegabyte;
  state.counters["cache_turned_MB"] = static_cast<double>(stats.copies.turned) / kMegabyte;
  state.counters["cache_textures_MB"] = static_cast<double>(stats.textures.textures) / kMegabyte;
  state.counters["cache_scaled_MB"] = static_cast<double>(stats.textures.scaled) / kMegabyte;
  state.counters["caches_resident_MB"] = stats.residentMB;
  state.counters["caches_heap_in_use_MB"] = stats.heapInUseMB;
}

// What a timed run draws, when it renders: every frame from frame `drawFrom` on (the ones
// before are played alike, undrawn), on `scene` instead of the level's own map when given.
struct Drawing {
  long drawFrom = 0;
  std::string scene;
};

// Plays `level` with the bot the way a person would, timing each frame after the scene is
// loaded; stops at the finish (or after `maxFrames` frames, when positive).
FrameStats PlayTimed(int level, bool render, long maxFrames, std::uint32_t seed = kSeed,
                     const Drawing& drawing = {}) {
  const auto wallStart = Clock::now();
  FrameStats stats;
  {
    inkroll::scenes::HeadlessGameOptions setup;
    setup.assets = Assets();
    setup.seed = seed;
    setup.services.render = render;
    inkroll::scenes::HeadlessGame game(setup);
    engine::Engine& engine = game.engine();
    Write(inkroll::Prefs(engine), inkroll::PrefKeys::Level, level);

    engine::HeadlessRunner& runner = game.runner();
    runner.LoadScene(drawing.scene.empty() ? inkroll::GameManager::MapSceneFor(engine, level)
                                           : drawing.scene);
    engine::RenderSystem* renderSystem = engine.GetSystem<engine::RenderSystem>();
    if (renderSystem != nullptr) renderSystem->drawEveryFrame = drawing.drawFrom <= 0;
    engine.GetSystem<engine::PhysicsWorld>()->IgnoreLayerCollision(inkroll::scenes::ProjectLayers::kBall,
                                                                   inkroll::scenes::ProjectLayers::kObstacle);
    inkroll::autoplay::AutoplayBot bot(engine);
    runner.Step();  // the run controller measures the track
    engine::SoftwareCompositor* compositor = renderSystem != nullptr ? renderSystem->compositor() : nullptr;
    if (compositor != nullptr) compositor->SetTally(&stats.content);
    const float limit = 30.0f + inkroll::GameManager::Instance(engine)->distance * 0.5f;
    // Room for every frame up front: growing the record in the middle of a run would itself
    // stall a frame (a copy of megabytes into new pages).
    const auto mostFrames = static_cast<std::size_t>(limit * 61.0f);
    const std::filesystem::path framesFolder = SavedFramesFolder();
    stats.cpuPerFrame.reserve(maxFrames > 0 ? static_cast<std::size_t>(maxFrames) : mostFrames);
    while (engine.time().time() < limit && (maxFrames <= 0 || stats.frames < maxFrames)) {
      const auto start = Clock::now();
      const double cpuStart = ThreadCpuMicros();
      if (renderSystem != nullptr && stats.frames == drawing.drawFrom) renderSystem->drawEveryFrame = true;
      bot.BeforeFrame();
      const inkroll::GameManager* gm = inkroll::GameManager::Instance(engine);
      if (const engine::GameObject* ball = gm->player.Get()) {
        if (auto* control = ball->GetComponent<inkroll::PlayerControl>()) {
          control->isReborn = true;
          control->rebornTime = kProtectionSeconds;
        }
      }
      runner.Step();
      stats.Add(std::chrono::duration<double, std::micro>(Clock::now() - start).count(),
                ThreadCpuMicros() - cpuStart);
      if (renderSystem != nullptr) NoteCaches(*renderSystem, stats);
      stats.content.Settle();  // outside the frame's time
      if (render && !framesFolder.empty() && stats.frames % kSavedFrameEvery == 0) {
        const std::string name =
            "seed-" + std::to_string(seed) + "-frame-" + std::to_string(stats.frames) + ".png";
        engine.GetSystem<engine::RenderSystem>()->SaveFrame(framesFolder / name);
      }
      gm = inkroll::GameManager::Instance(engine);
      if (stats.firstFarFrame < 0 && gm->nowDistance > kFarAlongTrack) stats.firstFarFrame = stats.frames;
      if (bot.started() && !inkroll::GameManager::isStart) {
        stats.finished = gm->nowDistance >= gm->distance - 1.0f;
        break;
      }
    }
    stats.simulatedSeconds = static_cast<double>(engine.time().time());
    if (compositor != nullptr) {
      compositor->SetTally(nullptr);
      const SDL_Surface* target = renderSystem->surface();
      static const bench::FloorRates rates = bench::MeasureFloorRates(target->w, target->h);
      stats.floorUs = rates.Micros(stats.content.pixels);
      stats.targetPixels = static_cast<double>(target->w) * static_cast<double>(target->h);
    }
  }
  stats.wallMs = std::chrono::duration<double, std::milli>(Clock::now() - wallStart).count();
  return stats;
}

void Report(benchmark::State& state, const FrameStats& stats) {
  state.counters["mean_frame_us"] = stats.frames > 0 ? stats.totalUs / stats.frames : 0.0;
  state.counters["worst_frame_us"] = stats.worstUs;
  state.counters["worst_frame_cpu_us"] = stats.worstCpuUs;
  state.counters["frames_over_1ms"] = static_cast<double>(stats.slowFrames);
  state.counters["frames"] = static_cast<double>(stats.frames);
  state.counters["sim_s"] = stats.simulatedSeconds;
  // Simulated seconds per wall-clock second over the whole run, set-up included.
  state.counters["speed_x"] = stats.wallMs > 0.0 ? stats.simulatedSeconds * 1000.0 / stats.wallMs : 0.0;
}

// Plays the level to the finish once per iteration and reports the last run (not reported,
// and not finished, when the bot did not reach the finish).
FrameStats PlayToFinish(benchmark::State& state, int level) {
  FrameStats stats;
  for (auto _ : state) {
    stats = PlayTimed(level, false, 0);
  }
  if (!stats.finished) {
    state.SkipWithError(("the bot did not reach the finish of level " + std::to_string(level)).c_str());
    return stats;
  }
  Report(state, stats);
  return stats;
}

// Level 50 headless without rendering: the mean and worst frame of the whole run, and the
// run's speed against real time.
void BM_Level50Headless(benchmark::State& state) {
  PlayToFinish(state, kGoalLevel);
}
BENCHMARK(BM_Level50Headless)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// The value at or below which `share` of the values lie (the nearest rank).
double Percentile(std::vector<float> values, double share) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
  return static_cast<double>(values[std::clamp<std::size_t>(rank, 1, values.size()) - 1]);
}

// Level 50 with software rendering at 1080 x 1920, every frame from the start prompt to the
// flag, one seed per run (the seed places other obstacles and gifts, so other stretches of
// zooming and turning): the mean, the 99th percentile and the worst frame of processor time.
void BM_Level50Rendered(benchmark::State& state) {
  FrameStats stats;
  StartOwnPeak();
  for (auto _ : state) {
    stats = PlayTimed(kGoalLevel, true, 0, static_cast<std::uint32_t>(state.range(0)));
  }
  if (!stats.finished) {
    state.SkipWithError("the bot did not reach the finish of level 50");
    return;
  }
  Report(state, stats);
  double cpuTotal = 0.0;
  for (float us : stats.cpuPerFrame) cpuTotal += static_cast<double>(us);
  state.counters["mean_frame_cpu_us"] = stats.frames > 0 ? cpuTotal / static_cast<double>(stats.frames) : 0.0;
  state.counters["p99_frame_cpu_us"] = Percentile(stats.cpuPerFrame, 0.99);
  ReportMemory(state, stats);
  // The whole run's processor time over its compositing floor (CompositingFloor.h), the
  // mean floor of a frame and the pixels a frame put on its target, in screens.
  if (stats.floorUs > 0.0 && stats.frames > 0) {
    const double frames = static_cast<double>(stats.frames);
    std::uint64_t pixels = 0;
    for (const std::uint64_t n : stats.content.pixels) pixels += n;
    state.counters["over_floor"] = cpuTotal / stats.floorUs;
    state.counters["mean_floor_us"] = stats.floorUs / frames;
    state.counters["content_screens"] = static_cast<double>(pixels) / frames / stats.targetPixels;
  }
}
BENCHMARK(BM_Level50Rendered)->DenseRange(1, 3)->Unit(benchmark::kMillisecond)->Iterations(1);

// The worst frame of the game's own work, with the machine's hitches taken out: a seeded
// headless run plays the same frames every time, so each frame's processor time is taken
// as the least over kSteadyRuns runs. A frame slow in every run is slow because of what it
// does; a hitch of the machine (a thread preempted and coming back to cold caches, a
// virtual processor held up by its host) lands on one run's frame, seldom on the same frame
// of each (on this shared machine such hitches reach 2-4 ms inside calls that do nothing).
constexpr int kSteadyRuns = 3;

struct SteadyFrames {
  double worstUs = 0.0;  // zero when the runs did not play the same frames
  long over1ms = 0;
};

SteadyFrames LeastOverRuns(const std::vector<FrameStats>& runs) {
  SteadyFrames out;
  for (const FrameStats& run : runs) {
    if (run.cpuPerFrame.size() != runs.front().cpuPerFrame.size()) return out;
  }
  for (std::size_t i = 0; i < runs.front().cpuPerFrame.size(); ++i) {
    float least = runs.front().cpuPerFrame[i];
    for (const FrameStats& run : runs) least = std::min(least, run.cpuPerFrame[i]);
    out.worstUs = std::max(out.worstUs, static_cast<double>(least));
    if (least > 1000.0f) ++out.over1ms;
  }
  return out;
}

// Longer levels headless, and the peak resident memory of their runs. The level is played
// again, outside the timing, for the steady worst frame.
void BM_LongLevelHeadless(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  StartOwnPeak();
  std::vector<FrameStats> runs{PlayToFinish(state, level)};
  if (!runs.front().finished) return;
  while (runs.size() < kSteadyRuns) runs.push_back(PlayTimed(level, false, 0));
  const SteadyFrames steady = LeastOverRuns(runs);
  state.counters["steady_worst_frame_cpu_us"] = steady.worstUs;
  state.counters["steady_frames_over_1ms_cpu"] = static_cast<double>(steady.over1ms);
  state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_LongLevelHeadless)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

double MeanOf(const std::vector<float>& values, std::size_t from, std::size_t to) {
  double sum = 0.0;
  for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(values[i]);
  return to > from ? sum / static_cast<double>(to - from) : 0.0;
}

// A level longer than the ball's x limit (level 3,000: 180,000 units), played to its flag:
// the mean frame's processor time before and after the ball passes 100,000 units along the
// track, and their ratio.
void BM_BeyondTheXLimitHeadless(benchmark::State& state) {
  StartOwnPeak();
  const FrameStats stats = PlayToFinish(state, static_cast<int>(state.range(0)));
  if (!stats.finished || stats.firstFarFrame < 0) return;
  const auto mark = static_cast<std::size_t>(stats.firstFarFrame);
  const double before = MeanOf(stats.cpuPerFrame, 0, mark);
  const double after = MeanOf(stats.cpuPerFrame, mark, stats.cpuPerFrame.size());
  state.counters["mean_cpu_before_100k_us"] = before;
  state.counters["mean_cpu_after_100k_us"] = after;
  state.counters["after_over_before"] = before > 0.0 ? after / before : 0.0;
  state.counters["peak_MB"] = PeakMegabytes();  // of this run alone
}
BENCHMARK(BM_BeyondTheXLimitHeadless)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(1);

// Flat cost with the level: a rendered 1080 x 1920 frame of level 1,000 against one of
// level 10, the same seed and the same number of frames drawn. Level 10 is drawn whole,
// from the start prompt to its flag; level 1,000 is played whole and its last frames are
// drawn, as many as level 10 has, where its scene has spawned all it ever spawns (the
// frames before them are played alike, undrawn: drawing all 480,000 would take most of an
// hour). Both are played on level 10's map, so that the ratio measures what the length of
// the level does to a frame and not the pictures of another map. Each run's own peak
// resident memory is given with it.
constexpr int kShortLevel = 10;
constexpr int kLongLevel = 1000;

double MeanCpuFrom(const FrameStats& stats, long from) {
  return MeanOf(stats.cpuPerFrame, static_cast<std::size_t>(std::max(from, 0L)), stats.cpuPerFrame.size());
}

void BM_RenderedLevel1000OverLevel10(benchmark::State& state) {
  FrameStats shortRun;
  FrameStats longRun;
  double shortPeak = 0.0;
  double longPeak = 0.0;
  for (auto _ : state) {
    Drawing onShortMap;
    engine::Engine scratch;  // levels up to 50 have maps of their own, drawn from nothing
    onShortMap.scene = inkroll::GameManager::MapSceneFor(scratch, kShortLevel);
    StartOwnPeak();
    shortRun = PlayTimed(kShortLevel, true, 0, kSeed, onShortMap);
    shortPeak = PeakMegabytes();
    // A first run counts level 1,000's frames; the second draws the last of them.
    Drawing counting = onShortMap;
    counting.drawFrom = std::numeric_limits<long>::max();
    const long longFrames = PlayTimed(kLongLevel, true, 0, kSeed, counting).frames;
    Drawing last = onShortMap;
    last.drawFrom = std::max(0L, longFrames - shortRun.frames);
    StartOwnPeak();
    longRun = PlayTimed(kLongLevel, true, 0, kSeed, last);
    longPeak = PeakMegabytes();
    state.counters["drawn_frames"] = static_cast<double>(longRun.frames - last.drawFrom);
    if (longRun.frames != longFrames) {
      state.SkipWithError("the two runs of level 1000 did not play the same frames");
      return;
    }
    const double shortMean = MeanCpuFrom(shortRun, 0);
    const double longMean = MeanCpuFrom(longRun, last.drawFrom);
    state.counters["level10_frame_cpu_us"] = shortMean;
    state.counters["level1000_frame_cpu_us"] = longMean;
    state.counters["level1000_over_level10"] = shortMean > 0.0 ? longMean / shortMean : 0.0;
  }
  if (!shortRun.finished || !longRun.finished) {
    state.SkipWithError("the bot did not reach the finish of level 10 or 1000");
    return;
  }
  state.counters["level10_peak_MB"] = shortPeak;
  state.counters["level1000_peak_MB"] = longPeak;
  state.counters["level1000_caches_MB"] =
      static_cast<double>(longRun.copies.total() + longRun.textures.textures + longRun.textures.scaled) /
      kMegabyte;
}
BENCHMARK(BM_RenderedLevel1000OverLevel10)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
