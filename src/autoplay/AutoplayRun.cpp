#include "autoplay/AutoplayRun.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "autoplay/AdWatcher.h"
#include "autoplay/AutoplayBot.h"
#include "autoplay/HumanPlayer.h"
#include "autoplay/ReplaySession.h"
#include "autoplay/RoadSearch.h"
#include "foundation/PrefKeys.h"
#include "foundation/Prefs.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/harness/HeadlessRunner.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/render/RenderSystem.h"
#include "run/GameManager.h"
#include "run/PlayerControl.h"
#include "scenes/HeadlessGame.h"
#include "world/Obstacle.h"
#include "world/ObstacleManager.h"
#include "world/TrackCuller.h"

namespace inkroll::autoplay {
namespace {

constexpr float kProtectedSeconds = 1.0e6f;
// How long a watcher of ads waits after a death for a revive ad to be offered and shown.
constexpr float kWaitForReviveAd = 8.0f;

// How far a survey has read the spawner's children: their count then, and how many of
// those before them the culler had destroyed.
struct SurveyedChildren {
  std::size_t seen = 0;
  std::size_t dropped = 0;
};

// A survey carries the ball through the whole track: what the spawner placed since the last
// call stops blocking the ball, though the bot still steers around it.
void LetThrough(engine::Engine& engine, SurveyedChildren& read) {
  ObstacleManager* spawner = ObstacleManager::Instance(engine);
  if (spawner == nullptr) return;
  const auto& children = spawner->transform().children();
  const TrackCuller* culler = spawner->gameObject().GetComponent<TrackCuller>();
  const std::size_t dropped = culler != nullptr ? culler->dropped() : 0;
  const std::size_t gone = dropped - read.dropped;
  read.dropped = dropped;
  for (std::size_t i = read.seen > gone ? read.seen - gone : 0; i < children.size(); ++i) {
    engine::GameObject& obj = children[i]->gameObject();
    if (obj.GetComponent<Obstacle>() == nullptr) continue;
    for (auto* c : obj.GetComponentsInChildren<engine::Collider2D>()) c->SetIsTrigger(true);
  }
  read.seen = children.size();
}

}  // namespace

float TimeLimit(float trackLength) {
  // Generous: a bot that keeps rolling at the slowest map's pace finishes well inside it.
  return 30.0f + trackLength * 0.5f;
}

AutoplayResult PlayLevel(const AutoplayOptions& asked) {
  const auto wallStart = std::chrono::steady_clock::now();
  AutoplayOptions options = asked;
  if (options.replay != nullptr) options.Restore(*options.replay);
  AutoplayResult result;
  result.level = options.level;
  result.seed = options.seed;
  {
    const std::int64_t clock = options.replay != nullptr ? options.replay->clock : ReplaySession::Now();
    scenes::HeadlessGameOptions setup = options.Game(clock);
    // One level is played on a copy of the save: the level asked for, and what the run
    // earns, never reach the player's save (the whole loop is what plays on it).
    setup.services.scratchSave = true;
    setup.services.render = options.render || !options.screenshot.empty();
    scenes::HeadlessGame game(setup);
    engine::Engine& engine = game.engine();
    auto* render = engine.GetSystem<engine::RenderSystem>();
    const bool pictureOnly = !options.screenshot.empty() && !options.render;
    // Only the pictured frame needs drawing.
    if (render != nullptr && pictureOnly) render->drawEveryFrame = false;
    // Before anything is loaded: the session takes the save as it is, or restores it.
    std::unique_ptr<ReplaySession> session;
    if (options.record != nullptr) {
      *options.record = options.StartRecording(clock, false);
      session = std::make_unique<ReplaySession>(game, *options.record);
    } else if (options.replay != nullptr) {
      session = std::make_unique<ReplaySession>(game, *options.replay);
    }
    Write(Prefs(engine), PrefKeys::Level, options.level);

    engine::HeadlessRunner& runner = game.runner();
    result.scene = GameManager::MapSceneFor(engine, options.level);
    runner.LoadScene(result.scene);
    AutoplayBot bot(engine);
    std::unique_ptr<HumanPlayer> human;
    if (options.humanPlayer) {
      human = std::make_unique<HumanPlayer>(engine, options.seed);
      result.player = "human";
    }
    AdWatcher watcher(engine);
    float deadFor = 0.0f;
    runner.Step();  // the run controller measures the track
    const GameManager* gm = GameManager::Instance(engine);
    if (gm == nullptr) {
      engine::Log::Error("AUTOPLAY",
                         "scene \"" + result.scene + "\" has no run controller; nothing is played");
      return result;
    }
    result.trackLength = gm->distance;
    const float limit = options.maxSeconds > 0.0f ? options.maxSeconds : TimeLimit(gm->distance);

    auto savePicture = [&] {
      result.screenshotAsked = true;
      result.screenshotSeconds = engine.time().time();
      if (render == nullptr) return;
      if (!render->drawEveryFrame) render->DrawFrame(engine);
      result.screenshotSaved = render->SaveFrame(options.screenshot);
    };
    SurveyedChildren surveyed;
    bool shot = options.screenshot.empty();
    while (engine.time().time() < limit) {
      // In a replay their pointer events are dropped and the recording's count.
      if (!options.watchAds || !watcher.BeforeFrame()) {
        if (human) {
          human->BeforeFrame();
        } else {
          bot.BeforeFrame();
        }
      }
      if (options.protectBall || options.survey) {
        if (const engine::GameObject* ball = gm->player.Get()) {
          if (auto* control = ball->GetComponent<PlayerControl>()) {
            // Protection counts down while the ball moves: keep it from ever running out.
            control->isReborn = true;
            control->rebornTime = std::max(control->rebornTime, kProtectedSeconds);
          }
        }
      }
      runner.Step();
      if (options.afterFrame && !options.afterFrame(engine)) break;
      if (options.survey) LetThrough(engine, surveyed);
      gm = GameManager::Instance(engine);
      if (gm == nullptr) break;  // a scene without a run took over
      result.furthestDistance = gm->nowDistance;
      if (options.replay != nullptr && !session->mismatch().empty()) break;
      const bool stopped = (human ? human->started() : bot.started()) && !GameManager::isStart;
      const bool finished = stopped && gm->nowDistance >= gm->distance - 1.0f;
      // A watcher of ads waits for the revive ad that the level-failed panel offers.
      deadFor = stopped ? deadFor + runner.frameTime() : 0.0f;
      const bool waitsForAd =
          stopped && !finished && options.watchAds && (deadFor < kWaitForReviveAd || watcher.adOnScreen());
      const bool ended = stopped && !waitsForAd;
      if (ended) result.outcome = finished ? Outcome::Finished : Outcome::Died;
      if (!shot && (ended || engine.time().time() >= options.screenshotAtSeconds - 1e-4f)) {
        shot = true;
        savePicture();
        if (!ended && pictureOnly) {
          result.outcome = Outcome::Stopped;
          break;
        }
      }
      if (ended || (options.replay != nullptr && session->over())) break;  // where the recording ended
    }
    if (!shot) savePicture();  // the time limit came first
    if (render != nullptr) result.framesDrawn = render->framesDrawn();
    if (options.survey) {
      // Obstacles within 3 units of the finish are removed when placed: the field ends there.
      const float end = std::min(result.furthestDistance, result.trackLength - 3.0f);
      const auto field = bot.track().Between(0.0f, end);
      const RoadAnswer road = FindRoad(field, 0.0f, end);
      result.surveyed = true;
      result.roadExists = road.exists;
      result.blockedAt = road.blockedAt;
      RoadLimits drawn;
      drawn.climb = bot.planner().maxClimbSlope;
      drawn.drop = bot.planner().maxDropSlope;
      result.drawnRoadExists = FindRoad(field, 0.0f, end, drawn).exists;
    }
    result.simulatedSeconds = engine.time().time();
    result.frames = engine.time().frameCount();
    result.strokes = human ? human->strokes() : bot.strokes();
    if (session != nullptr) result.replayMismatch = session->mismatch();
    result.watchAdsAsked = options.watchAds;
    result.adsWatched = watcher.adsWatched();
  }
  result.wallMilliseconds =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
  if (options.record != nullptr) options.record->result = result.ToJsonWithoutWallTime();
  if (options.replay != nullptr && result.replayMismatch.empty() &&
      result.ToJsonWithoutWallTime() != options.replay->result) {
    result.replayMismatch = "the result differs: recorded " + options.replay->result;
  }
  return result;
}

}  // namespace inkroll::autoplay
