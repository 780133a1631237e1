// Inkroll: the executable. A window for players, or headless with the autoplay bot for
// tests, benchmarks and soak runs.
#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>

#include "app/AppOptions.h"
#include "app/FrameLog.h"
#include "app/MissingAssets.h"
#include "app/ReplayWindow.h"
#include "app/ResidentMemory.h"
#include "app/RunState.h"
#include "app/WindowControls.h"
#include "app/WindowFit.h"
#include "app/WindowOutput.h"
#include "autoplay/AdWatcher.h"
#include "autoplay/AutoplayRun.h"
#include "autoplay/JsonLine.h"
#include "autoplay/LevelLoop.h"
#include "autoplay/MenuPlayer.h"
#include "autoplay/RecordingPlayback.h"
#include "autoplay/SessionOptions.h"
#include "foundation/PrefKeys.h"
#include "foundation/Prefs.h"
#include "platform/device/DeviceLanguage.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/core/AppPaths.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/harness/HeadlessRunner.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/render/SdlPointerFeed.h"
#include "scenes/GameServices.h"
#include "scenes/SceneCatalog.h"
#include "screens/BackKey.h"

namespace {

using app::AppOptions;

// The first scene: the one asked for with --scene, else the game's opening scene. With the
// bot, the level it plays.
std::string FirstScene(engine::Engine& engine, const AppOptions& o) {
  inkroll::scenes::RegisterGameScenes(engine);
  engine.random().Seed(o.seed);
  if (o.scene) return *o.scene;
  if (o.autoplay) inkroll::Write(inkroll::Prefs(engine), inkroll::PrefKeys::Level, o.level);
  return inkroll::scenes::OpeningScene();
}

// Why `dir` cannot be the save folder (made when missing, as the game would make it), or
// nothing when it can.
std::string UnusableSaveFolder(const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) return ec.message();
  if (!std::filesystem::is_directory(dir, ec)) return "it is not a folder";
  if (access(dir.c_str(), W_OK | X_OK) != 0) return "it cannot be written";
  return {};
}

// Whether `name` is a scene of the game's catalogue; if not, says so on stderr with the
// names there are.
bool CheckSceneName(const std::string& name) {
  engine::Engine catalogue;
  inkroll::scenes::RegisterGameScenes(catalogue);
  if (catalogue.scenes().FindByName(name) != nullptr) return true;
  std::string names;
  for (const auto& scene : catalogue.scenes().scenes()) names += (names.empty() ? "" : ", ") + scene.name;
  std::fprintf(stderr, "inkroll: --scene %s is not a scene of the game (%s)\n", name.c_str(), names.c_str());
  return false;
}

// The default window size, made smaller where it would not fit on the display the window
// opens on (the first). SDL's video stays started for the window that follows (its own
// SDL_Init only counts it once more, and its SDL_Quit ends it): starting it a second time
// opened a second connection to the display, which the X server answers only once it has
// done with the first.
app::WindowSize DefaultWindowSize(app::WindowSize preferred) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return preferred;
  SDL_Rect usable{};
  const bool known = SDL_GetDisplayUsableBounds(0, &usable) == 0;
  return known ? app::FitWindow(preferred, {usable.w, usable.h}) : preferred;
}

// The window's icon, baked from the game's SVG icon by the build; without it the window
// keeps the system's default icon.
void SetWindowIcon(SDL_Window* window, const engine::AppPaths& paths) {
  const auto file = paths.Asset("Icons/inkroll-64.png");
  SDL_Surface* icon = IMG_Load(file.c_str());
  if (icon == nullptr) {
    engine::Log::Warning("APP", "no window icon at " + file.string() + ": " + IMG_GetError());
    return;
  }
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

// `output`: the window's frames, or nullptr headless.
void InstallServices(engine::Engine& engine, const engine::AppPaths& paths, const AppOptions& o,
                     const app::WindowOutput* output) {
  if (!paths.saveProblem.empty()) engine::Log::Error("APP", paths.saveProblem);
  inkroll::scenes::ServiceOptions services;
  services.windowRenderer = output != nullptr ? output->gpu() : nullptr;
  services.render = output != nullptr || !o.screenshot.empty();
  services.sound = output != nullptr;
  services.width = o.width;
  services.height = o.height;
  if (output != nullptr && output->gpu() == nullptr) output->FrameCapacity(services.width, services.height);
  services.ads = o.ads;
  // The bot in a window plays the level asked for on a copy of the save: the player's level
  // and coins stay as they were.
  services.scratchSave = o.autoplay;
  inkroll::scenes::InstallGameServices(engine, paths, services);
}

// Writes the run's recording when one was asked for; false (said on stderr) when it could
// not be written.
bool KeepRecording(const inkroll::autoplay::Replay& recording, const AppOptions& o) {
  if (!o.record) return true;
  std::string error;
  if (recording.Write(*o.record, error)) return true;
  std::fprintf(stderr, "inkroll: the recording could not be kept: %s\n", error.c_str());
  return false;
}

// What a headless session of the bot plays with, from the command line.
inkroll::autoplay::SessionOptions Session(const engine::AppPaths& paths, const AppOptions& o) {
  inkroll::autoplay::SessionOptions session;
  session.level = o.level;
  session.levels = o.levels;
  session.seed = o.seed;
  session.width = o.width;
  session.height = o.height;
  session.ads = o.ads;
  session.watchAds = o.watchAds;
  session.shop = o.shop;
  session.assets = paths.assets;
  if (o.saveDir) session.saveDir = *o.saveDir;
  return session;
}

// The whole game, from the loading screen, for o.levels plays.
int RunLevelLoop(const engine::AppPaths& paths, const AppOptions& o) {
  inkroll::autoplay::LevelLoopOptions loop{Session(paths, o)};
  inkroll::autoplay::Replay recording;
  if (o.record) loop.record = &recording;
  // Each play's line also carries the process's resident memory as the play ended, so a soak
  // samples it after the last play too, not only while the process still runs.
  const auto summary = inkroll::autoplay::PlayLevels(loop, [](const inkroll::autoplay::LoopPlay& play) {
    const std::string line = play.Json().Int("resident_kib", app::ResidentMemoryKib()).str();
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  });
  std::printf("%s\n", summary.ToJson().c_str());
  if (!KeepRecording(recording, o)) return 1;
  return summary.stuck.empty() ? 0 : 1;
}

int RunAutoplayHeadless(const engine::AppPaths& paths, const AppOptions& o) {
  inkroll::autoplay::AutoplayOptions play{Session(paths, o)};
  inkroll::autoplay::Replay recording;
  if (o.record) play.record = &recording;
  play.screenshot = o.screenshot;
  play.screenshotAtSeconds = o.shotAt;
  play.survey = o.survey;
  play.humanPlayer = o.humanPlayer;
  const auto result = inkroll::autoplay::PlayLevel(play);
  std::printf("%s\n", result.ToJson().c_str());
  if (!KeepRecording(recording, o)) return 1;
  if (!o.screenshot.empty()) {
    if (!result.screenshotSaved) {
      std::fprintf(stderr, "inkroll: the picture could not be written to %s\n", o.screenshot.c_str());
      return 1;
    }
    if (result.screenshotSeconds < o.shotAt - 1e-3f) {
      std::fprintf(stderr,
                   "inkroll: the run ended after %.1f s, before --shot-at; the picture shows its end\n",
                   static_cast<double>(result.screenshotSeconds));
    }
  }
  return 0;
}

// Plays a recording again, headless or in a window at the recording's pace (one fixed
// frame time per frame), and prints its result line: for a whole-loop session, every play's
// line and then the session's.
int RunReplay(const engine::AppPaths& paths, const AppOptions& o) {
  std::string error;
  // A recording that is missing, a folder or not a recording is a bad --replay value: exit 2,
  // as every wrong command line.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(*o.replay, ec)) {
    std::fprintf(stderr, "inkroll: --replay %s is not a file\n", o.replay->c_str());
    return 2;
  }
  const auto replay = inkroll::autoplay::Replay::Read(*o.replay, error);
  if (!replay) {
    std::fprintf(stderr, "inkroll: %s\n", error.c_str());
    return 2;
  }
  app::ReplayWindow window;
  if (!o.headless && !window.Open(o.width, o.height, replay->width, replay->height)) return 1;
  std::function<bool(engine::Engine&)> show;
  if (!o.headless) show = [&window](engine::Engine& engine) { return window.ShowFrame(engine); };
  inkroll::autoplay::SessionOptions session = Session(paths, o);
  session.render = !o.headless;
  session.afterFrame = show;
  const std::string mismatch =
      inkroll::autoplay::PlayRecording(session, *replay, [](const std::string& line) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
      });
  if (mismatch.empty()) return 0;
  std::fprintf(stderr, "inkroll: the replay went another way than recorded: %s\n", mismatch.c_str());
  return 3;
}

// The line a run without the bot ends with: the scene it stood on, the frames run, the
// objects alive and, on a map, the run's state.
std::string ClosingLine(engine::Engine& engine) {
  inkroll::autoplay::JsonLine line;
  line.Text("scene", engine.activeSceneName())
      .Int("frames", static_cast<long long>(engine.time().frameCount()))
      .Int("objects", static_cast<long long>(engine.objectCount()));
  app::AddRunState(engine, line);
  // The most the session was resident at once, so a measured run (a window played through a
  // level) gives its peak memory as it ends.
  line.Int("peak_resident_kib", app::PeakResidentMemoryKib());
  return line.str();
}

int RunHeadless(const engine::AppPaths& paths, const AppOptions& o) {
  engine::Engine engine;
  InstallServices(engine, paths, o, nullptr);
  engine::HeadlessRunner runner(engine);
  if (!runner.LoadScene(FirstScene(engine, o))) return 1;
  auto* render = engine.GetSystem<engine::RenderSystem>();
  if (render != nullptr) render->drawEveryFrame = false;  // only the saved frame is drawn
  runner.Step(o.frames > 0 ? o.frames : 600);
  if (!o.screenshot.empty()) {
    if (render == nullptr) return 1;
    render->DrawFrame(engine);
    if (!render->SaveFrame(o.screenshot)) return 1;
  }
  std::printf("%s\n", ClosingLine(engine).c_str());
  return 0;
}

// The window loop: events feed the pointer (or the bot does), the engine runs a frame
// (which draws through the render system as its last step), the frame is presented, and
// the loop sleeps to the target frame rate (vsync, when the driver has it, paces it too).
int RunWindow(const engine::AppPaths& paths, const AppOptions& o) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    engine::Log::Error("APP", std::string("cannot start SDL video: ") + SDL_GetError());
    return 1;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // Alt+Enter is ours (full screen), not a minimise when the window loses focus in it.
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  SDL_Window* window = SDL_CreateWindow("Inkroll", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                                        o.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) {
    engine::Log::Error("APP", std::string("cannot open a window: ") + SDL_GetError());
    SDL_Quit();
    return 1;
  }
  auto output = std::make_unique<app::WindowOutput>(window);
  if (!output->ok()) {
    engine::Log::Error("APP", std::string("cannot create a renderer: ") + SDL_GetError());
    output.reset();
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 1;
  }
  SetWindowIcon(window, paths);
  if (const std::string notice = app::MissingAssetsNotice(paths.assets); !notice.empty()) {
    // Said in a box of the system's, as the game may have no font to say it with; the game
    // then runs with what it has.
    engine::Log::Error("APP", notice);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Inkroll: files missing", notice.c_str(), window);
  }
  {
    // The engine (and the render system's textures) must go before the renderer.
    engine::Engine engine;
    InstallServices(engine, paths, o, output.get());
    engine.LoadScene(FirstScene(engine, o));
    engine.ApplyPendingChanges();
    std::unique_ptr<inkroll::autoplay::MenuPlayer> bot;
    inkroll::autoplay::AdWatcher watcher(engine);
    if (o.autoplay) bot = std::make_unique<inkroll::autoplay::MenuPlayer>(engine);
    engine::SdlPointerFeed pointer;
    app::WindowControls controls(window);
    const char* frameLogPath = std::getenv("INKROLL_FRAME_LOG");
    app::FrameLog frameLog(frameLogPath != nullptr ? frameLogPath : "");
    auto* audio = engine.GetSystem<engine::AudioSystem>();
    bool running = true;
    Uint64 last = SDL_GetPerformanceCounter();
    Uint64 due = last;  // when the next frame should start, at the target frame rate
    while (running) {
      output->Fit(engine, pointer);  // a resized window is laid out again, with bars where needed
      SDL_Event e;
      while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) running = false;
        if (controls.Handle(e)) continue;
        if (!bot) pointer.Handle(e, engine.input());
      }
      for (int n = controls.TakeBackPresses(); n > 0; --n) inkroll::PressBackKey(engine);
      if (controls.away()) {
        // Minimised, hidden or unfocused: no frame runs and nothing is heard until the
        // window is back; the time away is not played afterwards.
        if (audio != nullptr) audio->Suspend();
        SDL_WaitEventTimeout(nullptr, 100);
        last = SDL_GetPerformanceCounter();
        due = last;
        continue;
      }
      if (audio != nullptr) audio->Resume();
      if (bot && !(o.watchAds && watcher.BeforeFrame())) bot->BeforeFrame();
      const Uint64 now = SDL_GetPerformanceCounter();
      const float dt = static_cast<float>(now - last) / static_cast<float>(SDL_GetPerformanceFrequency());
      last = now;
      engine.Frame(dt);
      output->Present(engine);
      frameLog.Presented(engine);
      // A scripted window (a start-up measurement) closes after the frames asked for.
      if (o.frames > 0 && engine.time().frameCount() >= static_cast<std::uint64_t>(o.frames)) running = false;
      // Frames are due at fixed steps of the frame time, so the time spent outside the
      // frame (events, the bot) and a sleep that ends late do not slow the rate down; a
      // loop that fell more than a frame behind starts afresh instead of hurrying.
      const int fps = engine.time().targetFrameRate();
      if (fps > 0) {
        const Uint64 frequency = SDL_GetPerformanceFrequency();
        const Uint64 step = frequency / static_cast<Uint64>(fps);
        due += step;
        const Uint64 end = SDL_GetPerformanceCounter();
        if (end + step < due || end > due + step) {
          due = end;
        } else if (end < due) {
          SDL_Delay(static_cast<Uint32>((due - end) * 1000 / frequency));
        }
      }
    }
    // Closed or at the frames asked for, the session says how far it got before it is torn
    // down, as a headless run does.
    std::printf("%s\n", ClosingLine(engine).c_str());
    std::fflush(stdout);
  }
  output.reset();
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  auto options = AppOptions::Parse(argc, argv);
  if (!options) {
    std::fprintf(stderr, "%s", AppOptions::Usage());
    return 2;
  }
  if (options->help) {
    std::printf("%s", AppOptions::Help().c_str());
    return 0;
  }
  if (options->version) {
    std::printf("inkroll %s\n", INKROLL_VERSION);
    return 0;
  }
  if (options->headless && !options->sizeGiven) {
    // Headless pictures are made at a phone's full resolution.
    options->width = 1080;
    options->height = 1920;
  } else if (!options->headless && !options->sizeGiven) {
    const app::WindowSize fitted = DefaultWindowSize({options->width, options->height});
    options->width = fitted.width;
    options->height = fitted.height;
  }
  if (options->scene && !CheckSceneName(*options->scene)) {
    std::fprintf(stderr, "%s", AppOptions::Usage());
    return 2;
  }
  // Headless, nothing reads the window events SDL turns SIGINT and SIGTERM into: without its
  // handlers those signals end the run as they end any program.
  if (options->headless) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (options->language) device::SetLanguageOverride(*options->language);
  // The executable's own path, also when it was started through PATH.
  std::error_code ec;
  std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) executable = argv[0];
  const engine::AppPaths paths = engine::AppPaths::Resolve(executable, options->assets, options->saveDir);
  // A save folder named on the command line that cannot hold the save is a wrong command
  // line, not a session thrown away at its end: said and refused before anything plays. (A
  // replay and the bot on one level only read the save.)
  const bool writesSave = !options->replay && !(options->autoplay && options->levels == 0);
  if (options->saveDir && writesSave) {
    if (const std::string why = UnusableSaveFolder(paths.saveDir); !why.empty()) {
      std::fprintf(stderr, "inkroll: --save-dir %s cannot hold the save: %s\n",
                   options->saveDir->substr(0, 200).c_str(), why.c_str());
      return 2;
    }
  }
  if (options->replay) return RunReplay(paths, *options);
  if (options->headless && options->autoplay && options->levels > 0) return RunLevelLoop(paths, *options);
  if (options->headless && options->autoplay) return RunAutoplayHeadless(paths, *options);
  return options->headless ? RunHeadless(paths, *options) : RunWindow(paths, *options);
}
