#include "autoplay/AutoplayRun.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "autoplay/AutoplayBot.h"
#include "autoplay/HeadlessGame.h"
#include "autoplay/RoadSearch.h"
#include "foundation/PrefKeys.h"
#include "foundation/Prefs.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/harness/HeadlessRunner.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/render/RenderSystem.h"
#include "run/GameManager.h"
#include "run/PlayerControl.h"
#include "world/Obstacle.h"
#include "world/ObstacleManager.h"

namespace inkroll::autoplay {
namespace {

constexpr float kProtectedSeconds = 1.0e6f;

// A survey carries the ball through the whole track: what the spawner placed since the last
// call (from child `seen` on) stops blocking the ball, though the bot still steers around it.
void LetThrough(engine::Engine& engine, std::size_t& seen) {
  ObstacleManager* spawner = ObstacleManager::Instance(engine);
  if (spawner == nullptr) return;
  const auto& children = spawner->transform().children();
  for (std::size_t i = seen; i < children.size(); ++i) {
    engine::GameObject& obj = children[i]->gameObject();
    if (obj.GetComponent<Obstacle>() == nullptr) continue;
    for (auto* c : obj.GetComponentsInChildren<engine::Collider2D>()) c->SetIsTrigger(true);
  }
  seen = children.size();
}

}  // namespace

float TimeLimit(float trackLength) {
  // Generous: a bot that keeps rolling at the slowest map's pace finishes well inside it.
  return 30.0f + trackLength * 0.5f;
}

namespace {

// What the game shows after a frame, as one line that a replay compares: the scene, whether
// the ball is in motion, its position and the furthest distance, every float exact.
std::string StateAfterFrame(engine::Engine& engine, const GameManager& gm) {
  char text[160];
  engine::Vec3 ball{};
  if (const engine::GameObject* player = gm.player.Get()) ball = player->transform().position();
  std::snprintf(text, sizeof text, "%s %d %.9g %.9g %.9g", engine.activeSceneName().c_str(),
                GameManager::isStart ? 1 : 0, static_cast<double>(ball.x), static_cast<double>(ball.y),
                static_cast<double>(gm.nowDistance));
  return text;
}

// Feeds a recording's pointer events at their frames, and compares the states.
class ReplayFeed {
 public:
  explicit ReplayFeed(const Replay* replay) : replay_(replay) {}

  void BeforeFrame(engine::Engine& engine) {
    const std::uint64_t frame = engine.time().frameCount();
    while (next_ < replay_->events.size() && replay_->events[next_].frame <= frame) {
      const auto& e = replay_->events[next_++];
      const engine::Vec2 at{e.x, e.y};
      switch (e.feed) {
        case engine::Input::Feed::Down:
          if (GameManager::isStart) ++strokes_;  // as the bot counts: not the start prompt's touch
          engine.input().FeedDown(at);
          break;
        case engine::Input::Feed::Move:
          engine.input().FeedMove(at);
          break;
        case engine::Input::Feed::Up:
          engine.input().FeedUp(at);
          break;
      }
    }
  }

  // False, with `mismatch` naming the frame, when the state differs from the recorded one.
  bool Matches(std::uint64_t frame, const std::string& state, std::string& mismatch) {
    while (nextState_ < replay_->states.size() && replay_->states[nextState_].frame < frame) ++nextState_;
    if (nextState_ >= replay_->states.size() || replay_->states[nextState_].frame != frame) {
      mismatch = "frame " + std::to_string(frame) + " was not recorded: the recording ended sooner";
      return false;
    }
    const std::string& recorded = replay_->states[nextState_].text;
    if (recorded == state) return true;
    mismatch = "frame " + std::to_string(frame) + " differs: recorded \"" + recorded + "\", played \"" +
               state + "\"";
    return false;
  }

  int strokes() const { return strokes_; }
  bool AtLastState() const { return nextState_ + 1 >= replay_->states.size(); }

 private:
  const Replay* replay_;
  std::size_t next_ = 0;
  std::size_t nextState_ = 0;
  int strokes_ = 0;
};

}  // namespace

AutoplayResult PlayLevel(const AutoplayOptions& asked) {
  const auto wallStart = std::chrono::steady_clock::now();
  AutoplayOptions options = asked;
  if (options.replay != nullptr) {
    options.level = options.replay->level;
    options.seed = options.replay->seed;
    options.width = options.replay->width;
    options.height = options.replay->height;
  }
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
    if (options.window != nullptr) {
      setup.services.windowRenderer = options.window;
      setup.services.render = true;
      setup.services.sound = true;
    }
    HeadlessGame game(setup);
    engine::Engine& engine = game.engine();
    auto* render = engine.GetSystem<engine::RenderSystem>();
    const bool pictureOnly = !options.screenshot.empty() && !options.render;
    // Only the pictured frame needs drawing.
    if (render != nullptr && pictureOnly) render->drawEveryFrame = false;
    prefs::PreferenceStore& store = Prefs(engine);
    if (options.replay != nullptr) {
      for (const auto& [key, value] : options.replay->save) store.Set(key, value);
    }
    Write(store, PrefKeys::Level, options.level);
    if (options.record != nullptr) {
      *options.record = Replay{};
      options.record->level = options.level;
      options.record->seed = options.seed;
      options.record->width = options.width;
      options.record->height = options.height;
      for (const auto& [key, value] : store.values()) options.record->save.emplace_back(key, value);
      engine.input().SetObserver(
          [&engine, record = options.record](engine::Input::Feed feed, engine::Vec2 at) {
            record->events.push_back({engine.time().frameCount(), feed, at.x, at.y});
          });
    }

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
    std::size_t surveyed = 0;
    bool shot = options.screenshot.empty();
    ReplayFeed feed(options.replay);
    bool started = false;
    bool replayDone = false;
    while (engine.time().time() < limit) {
      if (options.replay != nullptr) {
        feed.BeforeFrame(engine);
      } else {
        bot.BeforeFrame();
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
      if (options.afterFrame && !options.afterFrame()) break;
      if (options.survey) LetThrough(engine, surveyed);
      gm = GameManager::Instance(engine);
      result.furthestDistance = gm->nowDistance;
      started = started || GameManager::isStart;
      if (options.record != nullptr || options.replay != nullptr) {
        const std::uint64_t frame = engine.time().frameCount() - 1;
        std::string state = StateAfterFrame(engine, *gm);
        if (options.record != nullptr) options.record->states.push_back({frame, state});
        if (options.replay != nullptr && !feed.Matches(frame, state, result.replayMismatch)) break;
        if (options.replay != nullptr && feed.AtLastState()) replayDone = true;
      }
      const bool ended = (options.replay != nullptr ? started : bot.started()) && !GameManager::isStart;
      if (ended) result.outcome = gm->nowDistance >= gm->distance - 1.0f ? Outcome::Finished : Outcome::Died;
      if (!shot && (ended || engine.time().time() >= options.screenshotAtSeconds - 1e-4f)) {
        shot = true;
        savePicture();
        if (!ended && pictureOnly) {
          result.outcome = Outcome::Stopped;
          break;
        }
      }
      if (ended || replayDone) break;  // a replay ends where its recording ended
    }
    if (!shot) savePicture();  // the time limit came first
    if (render != nullptr) result.framesDrawn = render->framesDrawn();
    if (options.survey) {
      // Obstacles within 3 units of the finish are removed when placed: the field ends there.
      const float end = std::min(result.furthestDistance, gm->distance - 3.0f);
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
    result.strokes = options.replay != nullptr ? feed.strokes() : bot.strokes();
    engine.input().SetObserver(nullptr);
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
