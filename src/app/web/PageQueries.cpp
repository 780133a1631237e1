// What the page, and the browser test driving it, can ask the game while it runs: the
// state of the game as a line of JSON, and where a button can be pressed. The game on the
// page is the one WebGame::engine; these answer nothing before it starts.
#include <emscripten.h>

#include <string>

#include "app/RunState.h"
#include "app/web/PageQueries.h"
#include "app/web/WebPage.h"
#include "autoplay/JsonLine.h"
#include "autoplay/MenuPlayer.h"
#include "economy/CoinManager.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/ui/RectTransform.h"

namespace app::web {
namespace {

engine::Engine*& Game() {
  static engine::Engine* engine = nullptr;
  return engine;
}

std::string& Answer() {
  static std::string text;
  return text;
}

bool Heard(engine::Engine& engine) {
  const auto* audio = engine.GetSystem<engine::AudioSystem>();
  return audio != nullptr && audio->deviceOpen() && !audio->suspended() && SoundRunning();
}

}  // namespace

void SetQueriedEngine(engine::Engine* engine) {
  Game() = engine;
}

FrameCost& QueriedFrameCost() {
  static FrameCost cost;
  return cost;
}

}  // namespace app::web

// {"scene":..., "frames":..., "coins":..., "saves_kept":..., "sound":..., "game_ms":...,
// "show_ms":..., and on a map the run's state}; "{}" before the game started. "sound" is 1
// while the game's sound can be heard: its device open, its mix not suspended, the
// browser's audio context running.
extern "C" EMSCRIPTEN_KEEPALIVE const char* inkroll_state() {
  engine::Engine* engine = app::web::Game();
  if (engine == nullptr) return "{}";
  inkroll::autoplay::JsonLine line;
  line.Text("scene", engine->activeSceneName())
      .Int("frames", static_cast<long long>(engine->time().frameCount()))
      .Int("coins", inkroll::CoinManager::totalCoin)
      .Int("saves_kept", app::web::SavesKept() ? 1 : 0)
      .Int("sound", app::web::Heard(*engine) ? 1 : 0)
      .Fixed("game_ms", app::web::QueriedFrameCost().gameMs, 1)
      .Fixed("show_ms", app::web::QueriedFrameCost().showMs, 1);
  app::AddRunState(*engine, line);
  app::web::Answer() = line.str();
  return app::web::Answer().c_str();
}

// The centre of the button at `path` under the canvas ("Main/GameStart") as fractions of
// the canvas from its top left corner, "x y"; "" while it is not shown in full or cannot be
// pressed.
extern "C" EMSCRIPTEN_KEEPALIVE const char* inkroll_button(const char* path) {
  engine::Engine* engine = app::web::Game();
  if (engine == nullptr || path == nullptr) return "";
  engine::GameObject* button = inkroll::autoplay::MenuPlayer::Pressable(*engine, "Canvas", path);
  if (button == nullptr) return "";
  const auto corners = engine::RectTransform::Of(*button).ScreenCorners();
  const engine::Vec2 centre = (corners[0] + corners[2]) * 0.5f;
  const float w = static_cast<float>(engine->screen().width);
  const float h = static_cast<float>(engine->screen().height);
  // Screen pixels have their origin at the bottom left.
  app::web::Answer() = std::to_string(centre.x / w) + " " + std::to_string(1.0f - centre.y / h);
  return app::web::Answer().c_str();
}

// Where the element at `path` under the canvas ("StrokeHint/Hint/Finger", the hint's
// fingertip) has its pivot, as fractions of the canvas from its top left corner, "x y";
// "" while it is not shown.
extern "C" EMSCRIPTEN_KEEPALIVE const char* inkroll_pivot(const char* path) {
  engine::Engine* engine = app::web::Game();
  if (engine == nullptr || path == nullptr) return "";
  engine::GameObject* element = engine->Find(std::string("Canvas/") + path);
  if (element == nullptr || !element->activeInHierarchy()) return "";
  const engine::RectTransform& rect = engine::RectTransform::Of(*element);
  const auto corners = rect.ScreenCorners();  // bottom left, top left, top right, bottom right
  const engine::Vec2 screen =
      corners[0] + (corners[3] - corners[0]) * rect.pivot().x + (corners[1] - corners[0]) * rect.pivot().y;
  const float w = static_cast<float>(engine->screen().width);
  const float h = static_cast<float>(engine->screen().height);
  app::web::Answer() = std::to_string(screen.x / w) + " " + std::to_string(1.0f - screen.y / h);
  return app::web::Answer().c_str();
}
