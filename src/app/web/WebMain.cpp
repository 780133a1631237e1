// Inkroll in a browser: the executable of the web build. The page (web/index.html and
// web/inkroll.js) downloads it with the assets, mounts the saves folder on IndexedDB and
// calls main, which plays the game on the page's canvas with the browser driving the frames,
// or, asked by the address, plays a level with the bot and prints its result line as the
// desktop game's headless run does:
//
//   index.html                          the game
//   index.html?autoplay&level=L&seed=S  one level with the bot, one JSON line on the console
//   index.html?autoplay&levels=N&seed=S the whole game for N plays with the bot, on the saves
//   index.html?replay=NAME              a recording (fetched by the page) played again
//   index.html?autoplay&level=L&seed=S&show
//                                       the bot plays level L on the canvas, as the desktop's
//                                       --autoplay does in a window (on a copy of the saves)
//   index.html?autoplay&level=L&seed=S&frame-times
//                                       level L with the protected bot, every frame drawn at
//                                       1080 x 1920 and timed: one JSON line of frame times
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <charconv>
#include <cstdio>
#include <memory>
#include <string>

#include "app/WindowOutput.h"
#include "app/web/PageQueries.h"
#include "app/web/SavesSync.h"
#include "app/web/WebPage.h"
#include "autoplay/AutoplayRun.h"
#include "autoplay/FrameTimes.h"
#include "autoplay/LevelLoop.h"
#include "autoplay/MenuPlayer.h"
#include "autoplay/RecordingPlayback.h"
#include "autoplay/Replay.h"
#include "foundation/PrefKeys.h"
#include "foundation/Prefs.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/core/AppPaths.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/render/SdlPointerFeed.h"
#include "platform/prefs/PrefsSystem.h"
#include "scenes/GameServices.h"
#include "scenes/SceneCatalog.h"

namespace {

// Where the page puts things in the browser's file system.
constexpr const char* kAssets = "/assets";
constexpr const char* kSaves = "/saves";
constexpr const char* kReplay = "/replay.txt";  // a recording the page fetched
// The headless runs' frame size, as on the desktop.
constexpr int kHeadlessWidth = 1080;
constexpr int kHeadlessHeight = 1920;

template <typename T>
bool ParseNumber(const std::string& text, T& out) {
  const auto* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// A number from the address, `fallback` when absent; false (said on the console) when bad.
template <typename T>
bool NumberParameter(const char* name, T fallback, T min, T& out) {
  const auto text = app::web::QueryParameter(name);
  out = fallback;
  if (!text || text->empty()) return true;
  if (ParseNumber(*text, out) && out >= min) return true;
  std::fprintf(stderr, "inkroll: %s=%s is not a number of at least %lld\n", name, text->c_str(),
               static_cast<long long>(min));
  return false;
}

// The settings every run of the bot here shares: the desktop's headless ones.
inkroll::autoplay::SessionOptions Session() {
  inkroll::autoplay::SessionOptions session;
  session.assets = kAssets;
  session.width = kHeadlessWidth;
  session.height = kHeadlessHeight;
  return session;
}

void PrintLine(const std::string& line) {
  std::printf("%s\n", line.c_str());
}

int RunAutoplay() {
  inkroll::autoplay::SessionOptions session = Session();
  int levels = 0;
  if (!NumberParameter("level", 1, 1, session.level) || !NumberParameter("levels", 0, 0, levels) ||
      !NumberParameter<std::uint32_t>("seed", 1, 0, session.seed)) {
    return 2;
  }
  if (levels == 0 && app::web::QueryParameter("frame-times")) {
    PrintLine(inkroll::autoplay::TimeRenderedLevel(session).ToJson());
    return 0;
  }
  if (levels == 0) {
    PrintLine(inkroll::autoplay::PlayLevel(inkroll::autoplay::AutoplayOptions{session}).ToJson());
    return 0;
  }
  // The whole game on the player's own saves, as a person plays it.
  session.levels = levels;
  session.saveDir = kSaves;
  const auto summary = inkroll::autoplay::PlayLevels(
      inkroll::autoplay::LevelLoopOptions{session},
      [](const inkroll::autoplay::LoopPlay& play) { PrintLine(play.ToJson()); });
  PrintLine(summary.ToJson());
  app::web::SavesSync(kSaves).Flush();
  return summary.stuck.empty() ? 0 : 1;
}

int RunReplay() {
  std::string error;
  const auto replay = inkroll::autoplay::Replay::Read(kReplay, error);
  if (!replay) {
    std::fprintf(stderr, "inkroll: %s\n", error.c_str());
    return 1;
  }
  const std::string mismatch = inkroll::autoplay::PlayRecording(Session(), *replay, PrintLine);
  if (mismatch.empty()) return 0;
  std::fprintf(stderr, "inkroll: the replay went another way than recorded: %s\n", mismatch.c_str());
  return 3;
}

// The game on the page's canvas, one frame per animation frame of the browser.
struct WebGame {
  SDL_Window* window = nullptr;
  std::unique_ptr<app::WindowOutput> output;
  std::unique_ptr<engine::Engine> engine;
  engine::SdlPointerFeed pointer;
  app::web::SavesSync saves{kSaves};
  std::unique_ptr<inkroll::autoplay::MenuPlayer> bot;  // ?autoplay&show: the bot plays
  Uint64 last = 0;
  bool hidden = false;
  bool drawn = false;      // the first frame is on the canvas
  bool keepsSaves = true;  // the player's saves are meant to outlive the page
};

// A browser that refuses the page its storage (a private window, a site without quota: the
// page could not open IndexedDB, or a copy into it failed) leaves the saves folder in
// memory: the game plays on, and the title tells the player once that progress will not be
// kept.
void WatchStorage(WebGame& game) {
  if (!game.keepsSaves || app::web::SavesKept()) return;
  game.keepsSaves = false;
  engine::Log::Warning("APP",
                       "the browser keeps no storage for this page: progress lasts until it is closed");
  if (prefs::PreferenceStore* store = prefs::StoreOf(*game.engine)) store->MarkNotKept();
}

// A hidden page stops the game and its sound; shown again, both go on where they were
// (the mix is suspended as on the desktop, which brings back exactly what was playing,
// and the browser's audio context with it), and the time away is not played afterwards.
void SetHidden(WebGame& game, bool hidden) {
  if (game.hidden == hidden) return;
  game.hidden = hidden;
  if (auto* audio = game.engine->GetSystem<engine::AudioSystem>()) {
    if (hidden) {
      audio->Suspend();
    } else {
      audio->Resume();
    }
  }
  app::web::SuspendSound(hidden);
  if (hidden) game.saves.Flush();
  game.last = SDL_GetPerformanceCounter();
}

// Said by the browser the moment the tab is hidden or shown: a hidden tab runs no
// animation frames, so the window events that say so would only be read once it is back.
EM_BOOL OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void* arg) {
  SetHidden(*static_cast<WebGame*>(arg), event->hidden != 0);
  return EM_FALSE;
}

void Frame(void* arg) {
  WebGame& game = *static_cast<WebGame*>(arg);
  game.output->Fit(*game.engine, game.pointer);  // the canvas as it is now (after a resize too)
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_HIDDEN) SetHidden(game, true);
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SHOWN) SetHidden(game, false);
    if (!game.hidden && !game.bot) game.pointer.Handle(e, game.engine->input());
  }
  const Uint64 now = SDL_GetPerformanceCounter();
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  game.saves.Tick(static_cast<double>(now) / frequency);
  WatchStorage(game);
  if (game.hidden) return;
  const float dt = static_cast<float>(static_cast<double>(now - game.last) / frequency);
  game.last = now;
  if (game.bot) game.bot->BeforeFrame();
  const double start = emscripten_get_now();
  game.engine->Frame(dt);
  const double drawn = emscripten_get_now();
  if (!game.drawn) app::web::Mark("frame");
  game.output->Present(*game.engine);
  app::web::FrameCost& cost = app::web::QueriedFrameCost();
  cost.gameMs += drawn - start;
  cost.showMs += emscripten_get_now() - drawn;
  if (!game.drawn) {
    game.drawn = true;
    app::web::ReportFirstFrame();
  }
}

// `bot`: the bot plays the level and seed of the address, on a copy of the saves.
int RunGame(bool bot) {
  int level = 1;
  std::uint32_t seed = 0;
  if (bot &&
      (!NumberParameter("level", 1, 1, level) || !NumberParameter<std::uint32_t>("seed", 1, 0, seed))) {
    return 2;
  }
  app::web::Mark("main");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    engine::Log::Error("APP", std::string("cannot start SDL video: ") + SDL_GetError());
    return 1;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // The page sizes the canvas (portrait, inside the safe area); the window follows it.
  double cssW = 0;
  double cssH = 0;
  emscripten_get_element_css_size("#canvas", &cssW, &cssH);
  static WebGame game;
  game.window = SDL_CreateWindow(
      "Inkroll", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, cssW >= 1 ? static_cast<int>(cssW) : 360,
      cssH >= 1 ? static_cast<int>(cssH) : 640, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (game.window == nullptr) {
    engine::Log::Error("APP", std::string("cannot open a window: ") + SDL_GetError());
    return 1;
  }
  app::web::Mark("window");
  game.output = std::make_unique<app::WindowOutput>(game.window);
  app::web::Mark("renderer");
  if (!game.output->ok()) {
    engine::Log::Error("APP", std::string("cannot create a renderer: ") + SDL_GetError());
    return 1;
  }

  game.engine = std::make_unique<engine::Engine>();
  engine::AppPaths paths;
  paths.assets = kAssets;
  paths.saveDir = kSaves;
  inkroll::scenes::ServiceOptions services;
  services.windowRenderer = game.output->gpu();
  services.render = true;
  services.sound = true;
  services.scratchSave = bot;
  // Drawn in software (the browser's WebGL would be too), the frame is as large as the
  // screen may make the canvas.
  if (services.windowRenderer == nullptr) {
    game.output->FrameCapacity(services.width, services.height);
  } else {
    game.output->DrawableSize(services.width, services.height);
  }
  inkroll::scenes::InstallGameServices(*game.engine, paths, services);
  app::web::Mark("services");
  game.keepsSaves = !bot;  // the bot's copy of the saves was never meant to be kept
  inkroll::scenes::RegisterGameScenes(*game.engine);
  game.engine->random().Seed(bot ? seed : static_cast<std::uint32_t>(SDL_GetPerformanceCounter()));
  if (bot) inkroll::Write(inkroll::Prefs(*game.engine), inkroll::PrefKeys::Level, level);
  game.engine->LoadScene(inkroll::scenes::OpeningScene());
  game.engine->ApplyPendingChanges();
  app::web::Mark("scene");
  if (bot) game.bot = std::make_unique<inkroll::autoplay::MenuPlayer>(*game.engine);
  game.last = SDL_GetPerformanceCounter();
  app::web::SetQueriedEngine(game.engine.get());
  emscripten_set_visibilitychange_callback(&game, EM_FALSE, OnVisibilityChange);
  // 0: at the browser's animation-frame rate; the engine keeps its own fixed physics step.
  emscripten_set_main_loop_arg(Frame, &game, 0, 0);
  return 0;
}

}  // namespace

int main() {
  if (app::web::QueryParameter("replay")) return RunReplay();
  const bool autoplay = app::web::QueryParameter("autoplay").has_value();
  if (autoplay && app::web::QueryParameter("show")) return RunGame(true);
  if (autoplay) return RunAutoplay();
  return RunGame(false);
}
