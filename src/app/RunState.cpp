#include "app/RunState.h"

#include "platform/engine/core/Engine.h"
#include "run/GameManager.h"
#include "run/LineDrawer.h"

namespace app {
namespace {

// The furthest distance counts as the finish this close to the flag, as for the bot.
constexpr float kFinishReach = 1.0f;

const char* Outcome(const inkroll::GameManager& run) {
  if (inkroll::GameManager::isStart) return "playing";
  const engine::GameObject* ball = run.player.Get();
  // A ball stopped by a death or at the finish is scaled to nothing until a revive.
  const bool stopped = ball != nullptr && ball->transform().localScale().x == 0.0f;
  if (!stopped) return "waiting";
  return run.nowDistance >= run.distance - kFinishReach ? "finished" : "died";
}

}  // namespace

void AddRunState(engine::Engine& engine, inkroll::autoplay::JsonLine& line) {
  // Looked up without the services' lookup, which would log a title scene's lack of a run.
  const auto runs = engine.FindObjectsOfType<inkroll::GameManager>();
  if (runs.empty()) return;
  const inkroll::GameManager& run = *runs.front();
  const auto drawers = engine.FindObjectsOfType<inkroll::LineDrawer>();
  line.Int("level", inkroll::GameManager::level)
      .Text("outcome", Outcome(run))
      .Fixed("furthest_distance", run.nowDistance, 2)
      .Fixed("track_length", run.distance, 0)
      .Int("strokes", drawers.empty() ? 0 : drawers.front()->strokes);
}

}  // namespace app
