#include "autoplay/AutoplayRun.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "autoplay/AutoplayBot.h"
#include "autoplay/HeadlessGame.h"
#include "foundation/PrefKeys.h"
#include "foundation/Prefs.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/harness/HeadlessRunner.h"
#include "platform/engine/render/RenderSystem.h"
#include "run/GameManager.h"
#include "run/PlayerControl.h"

namespace inkroll::autoplay {
namespace {

constexpr float kProtectedSeconds = 1.0e6f;

}  // namespace

float TimeLimit(float trackLength) {
  // Generous: a bot that keeps rolling at the slowest map's pace finishes well inside it.
  return 30.0f + trackLength * 0.5f;
}

AutoplayResult PlayLevel(const AutoplayOptions& options) {
  const auto wallStart = std::chrono::steady_clock::now();
  AutoplayResult result;
  result.level = options.level;
  result.seed = options.seed;
  {
    HeadlessGameOptions setup;
    setup.assets = options.assets;
    setup.saveDir = options.saveDir;
    setup.seed = options.seed;
    setup.services.render = options.render || !options.screenshot.empty();
    setup.services.width = options.width;
    setup.services.height = options.height;
    HeadlessGame game(setup);
    engine::Engine& engine = game.engine();
    auto* render = engine.GetSystem<engine::RenderSystem>();
    const bool pictureOnly = !options.screenshot.empty() && !options.render;
    // Only the pictured frame needs drawing.
    if (render != nullptr && pictureOnly) render->drawEveryFrame = false;
    Write(Prefs(engine), PrefKeys::Level, options.level);

    engine::HeadlessRunner& runner = game.runner();
    result.scene = GameManager::MapSceneFor(engine, options.level);
    runner.LoadScene(result.scene);
    AutoplayBot bot(engine);
    runner.Step();  // the run controller measures the track
    const GameManager* gm = GameManager::Instance(engine);
    result.trackLength = gm->distance;
    const float limit = options.maxSeconds > 0.0f ? options.maxSeconds : TimeLimit(gm->distance);

    auto savePicture = [&] {
      result.screenshotAsked = true;
      result.screenshotSeconds = engine.time().time();
      if (render == nullptr) return;
      if (!render->drawEveryFrame) render->DrawFrame(engine);
      result.screenshotSaved = render->SaveFrame(options.screenshot);
    };
    bool shot = options.screenshot.empty();
    while (engine.time().time() < limit) {
      bot.BeforeFrame();
      if (options.protectBall) {
        if (const engine::GameObject* ball = gm->player.Get()) {
          if (auto* control = ball->GetComponent<PlayerControl>()) {
            // Protection counts down while the ball moves: keep it from ever running out.
            control->isReborn = true;
            control->rebornTime = std::max(control->rebornTime, kProtectedSeconds);
          }
        }
      }
      runner.Step();
      gm = GameManager::Instance(engine);
      result.furthestDistance = gm->nowDistance;
      const bool ended = bot.started() && !GameManager::isStart;
      if (ended) result.outcome = gm->nowDistance >= gm->distance - 1.0f ? Outcome::Finished : Outcome::Died;
      if (!shot && (ended || engine.time().time() >= options.screenshotAtSeconds - 1e-4f)) {
        shot = true;
        savePicture();
        if (!ended && pictureOnly) {
          result.outcome = Outcome::Stopped;
          break;
        }
      }
      if (ended) break;
    }
    if (!shot) savePicture();  // the time limit came first
    if (render != nullptr) result.framesDrawn = render->framesDrawn();
    result.simulatedSeconds = engine.time().time();
    result.frames = engine.time().frameCount();
    result.strokes = bot.strokes();
  }
  result.wallMilliseconds =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
  return result;
}

}  // namespace inkroll::autoplay
