#include "autoplay/LevelLoop.h"

#include <chrono>
#include <cstdint>
#include <memory>

#include "autoplay/AdWatcher.h"
#include "autoplay/AutoplayRun.h"
#include "autoplay/MenuPlayer.h"
#include "autoplay/ReplaySession.h"
#include "autoplay/StoreShopper.h"
#include "economy/CoinManager.h"
#include "foundation/PrefKeys.h"
#include "foundation/Prefs.h"
#include "platform/engine/core/Engine.h"
#include "run/GameManager.h"
#include "scenes/HeadlessGame.h"
#include "scenes/SceneCatalog.h"
#include "screens/UISuccessPanel.h"

namespace inkroll::autoplay {
namespace {

using Clock = std::chrono::steady_clock;

// Maps a play may open before it ends (its own, a trip to the store and back, a restart)
// with room to spare.
constexpr int kMapOpensPerPlay = 8;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The map scene's run controller, without creating one where there is none (the title).
GameManager* RunOf(engine::Engine& engine) {
  return engine.Find("GameManager") != nullptr ? GameManager::Instance(engine) : nullptr;
}

}  // namespace

JsonLine LoopPlay::Json() const {
  return run.Json()
      .Int("reward_shown", rewardShown)
      .Int("coins_before", coinsBefore)
      .Int("coins_after", coinsAfter)
      .Fixed("gift_progress", giftProgress, 2);
}

std::string LevelLoopSummary::ToJson() const {
  JsonLine json;
  json.Int("plays", plays).Int("coins", coins).Int("level", level);
  if (!stuck.empty()) json.Text("stuck", stuck);
  return json.Merge(skins).str();
}

LevelLoopSummary PlayLevels(const LevelLoopOptions& asked,
                            const std::function<void(const LoopPlay&)>& onPlay) {
  LevelLoopOptions options = asked;
  if (options.replay != nullptr) options.Restore(*options.replay);
  const std::int64_t clock = options.replay != nullptr ? options.replay->clock : ReplaySession::Now();
  scenes::HeadlessGame game(options.Game(clock));
  std::unique_ptr<ReplaySession> session;
  if (options.record != nullptr) {
    *options.record = options.StartRecording(clock, true);
    session = std::make_unique<ReplaySession>(game, *options.record);
  } else if (options.replay != nullptr) {
    session = std::make_unique<ReplaySession>(game, *options.replay);
  }
  engine::Engine& engine = game.engine();
  engine::HeadlessRunner& runner = game.runner();
  MenuPlayer player(engine);
  player.SetShopping(options.shop);
  AdWatcher watcher(engine);
  runner.LoadScene(scenes::OpeningScene());

  LevelLoopSummary summary;
  LoopPlay play;
  // The run controller of the map being played; a weak reference, so that a new map scene
  // is told apart from the last one even where the new controller reuses the old memory.
  engine::Ref<GameManager> current;
  bool playing = false;       // a run is on, its outcome not yet known
  bool awaitingNext = false;  // a win whose payment ends when the next map opens
  bool revivable = false;     // a death on the level-failed panel, which a revive ad may undo
  int adsBefore = 0;          // the ads watched when the play began
  float playStart = 0.0f;
  std::uint64_t frameStart = 0;
  Clock::time_point wallStart = Clock::now();
  // Every wait of the loop is measured in the game clock's real seconds, which run on while
  // the game's own time stands still (a time scale of 0 left behind would freeze it).
  float offMapSince = 0.0f;   // when the title's wait began: the last frame on a map, or
                              // the last purchase the player made there
  int titleCoins = -1;        // the coin total at that moment
  float endedAt = 0.0f;       // when the last play ended
  float adSince = -1.0f;      // when the ad on screen appeared; -1 while none is
  float clockSeen = 0.0f;     // the game's time at the last frame it moved, during a play
  float clockMovedAt = 0.0f;  // ... and the real seconds then
  // An ad longer than its settings' length plus this is not closing.
  const float adLimit = options.ads.adLength + options.titleSeconds;
  // Maps opened since the last play was reported: a play opens its map once, a trip to the
  // store once more; a session that opens map after map without a play ending goes round.
  int opensSinceReport = 0;

  auto finish = [&](Outcome outcome) {
    play.run.outcome = outcome;
    play.run.simulatedSeconds = engine.time().time() - playStart;
    play.run.frames = engine.time().frameCount() - frameStart;
    if (const AutoplayBot* bot = player.bot()) play.run.strokes = bot->strokes();
    play.run.wallMilliseconds = MillisecondsSince(wallStart);
    playing = false;
    endedAt = engine.time().unscaledTime();
  };
  auto report = [&] {
    // The ads of the play and of the panels after it, up to the next map.
    play.run.watchAdsAsked = options.watchAds;
    play.run.adsWatched = watcher.adsWatched() - adsBefore;
    summary.plays += 1;
    opensSinceReport = 0;
    if (onPlay) onPlay(play);
  };

  while (summary.plays < options.levels) {
    // In a replay their pointer events are dropped, the recording's count.
    if (!options.watchAds || !watcher.BeforeFrame()) player.BeforeFrame();
    runner.Step();
    if (options.afterFrame && !options.afterFrame(engine)) break;
    if (options.replay != nullptr && !session->mismatch().empty()) break;
    const float now = engine.time().unscaledTime();
    if (!watcher.adOnScreen()) {
      adSince = -1.0f;
    } else if (adSince < 0.0f) {
      adSince = now;
    } else if (now - adSince > adLimit) {
      summary.stuck = "an ad stayed on screen";
      break;
    }
    GameManager* run = RunOf(engine);
    if (run != current.Get()) {
      current = run;
      if (revivable) {
        // The level-failed panel's restart: the death stands.
        revivable = false;
        report();
        if (summary.plays >= options.levels) break;
      }
      if (awaitingNext) {
        awaitingNext = false;
        play.coinsAfter = CoinManager::totalCoin;
        play.giftProgress = Read(Prefs(engine), PrefKeys::GiftProgress);
        report();
        if (summary.plays >= options.levels) break;
      }
      if (run != nullptr && ++opensSinceReport > kMapOpensPerPlay) {
        summary.stuck = "the maps kept opening without a play ending";
        break;
      }
      if (run != nullptr) {
        play = LoopPlay{};
        play.run.level = GameManager::level;
        play.run.seed = options.seed;
        play.run.scene = engine.activeSceneName();
        playStart = engine.time().time();
        frameStart = engine.time().frameCount();
        wallStart = Clock::now();
        adsBefore = watcher.adsWatched();
        playing = true;
        clockSeen = engine.time().time();
        clockMovedAt = now;
      }
    }
    if (run == nullptr) {
      // The title: it must offer its start button within a reasonable time. A player who
      // shops there is busy, not stuck: each purchase (the coins change) or ad starts the
      // wait again, however many balls a rich save buys.
      if (CoinManager::totalCoin != titleCoins || watcher.adOnScreen()) {
        titleCoins = CoinManager::totalCoin;
        offMapSince = now;
      }
      if (now - offMapSince > options.titleSeconds) {
        summary.stuck = "the title never offered its start button";
        break;
      }
      continue;
    }
    offMapSince = now;
    titleCoins = CoinManager::totalCoin;
    if (awaitingNext && player.screen() == Screen::Success) {
      // The panel works its reward out when it starts, a frame after it opens.
      if (const UISuccessPanel* panel = UISuccessPanel::Instance(engine)) play.rewardShown = panel->coins;
    }
    if (revivable && player.screen() == Screen::Map && GameManager::isStart) {
      // Revived by the ad: the same play goes on.
      revivable = false;
      playing = true;
    }
    if (!playing) {
      // A play is over; the map must give way (to the next map, the title or a restart). An
      // ad on screen holds it up for as long as the ad lasts.
      if (watcher.adOnScreen()) endedAt = now;
      if (now - endedAt > options.titleSeconds) {
        summary.stuck = "the map stayed on after its play ended";
        break;
      }
      continue;
    }
    if (engine.time().time() != clockSeen || watcher.adOnScreen()) {
      clockSeen = engine.time().time();
      clockMovedAt = now;
    } else if (now - clockMovedAt > options.titleSeconds) {
      summary.stuck = "the game's time stood still during a run";
      break;
    }
    play.run.trackLength = run->distance;
    play.run.furthestDistance = run->nowDistance;
    const Screen screen = player.screen();
    if (screen == Screen::Success) {
      finish(Outcome::Finished);
      play.coinsBefore = CoinManager::totalCoin;
      awaitingNext = true;
    } else if (screen == Screen::Failed) {
      finish(Outcome::Died);
      if (options.watchAds) {
        revivable = true;  // reported when the panel's restart opens the map again
      } else {
        report();
      }
    } else if (engine.time().time() - playStart >
               (options.playSeconds > 0.0f ? options.playSeconds : TimeLimit(run->distance))) {
      finish(Outcome::TimedOut);
      report();
      player.GoBackToTitle();
    }
  }
  const prefs::PreferenceStore* store = Prefs(engine);
  summary.coins = Read(store, PrefKeys::TotalCoin);
  summary.level = Read(store, PrefKeys::Level);
  summary.skins = StoreShopper::OwnedJson(store);
  if (session != nullptr) summary.replayMismatch = session->mismatch();
  session.reset();
  if (options.record != nullptr) options.record->result = summary.ToJson();
  if (options.replay != nullptr && summary.replayMismatch.empty() &&
      summary.ToJson() != options.replay->result)
    summary.replayMismatch = "the result differs: recorded " + options.replay->result;
  return summary;
}

}  // namespace inkroll::autoplay
