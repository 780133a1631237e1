#pragma once

#include <functional>
#include <string>
#include <utility>

#include "autoplay/AutoplayResult.h"
#include "autoplay/JsonLine.h"
#include "autoplay/SessionOptions.h"

namespace inkroll::autoplay {

// The whole loop: the session's settings and how long the menus may take.
struct LevelLoopOptions : SessionOptions {
  LevelLoopOptions() = default;
  explicit LevelLoopOptions(SessionOptions session) : SessionOptions(std::move(session)) {}

  // Real seconds of the game's clock (which run on while the game's time stands still) that
  // any wait of the loop may last before the session stops with "stuck", so that no session
  // spins without output: the title to show its start button, a map to give way after its
  // play ended, the game's time to move on during a run, and an ad past its length.
  float titleSeconds = 30.0f;
  // The game seconds a play may last before it times out and the player goes back to the
  // title; 0: TimeLimit of its track.
  float playSeconds = 0.0f;
};

// One play of the loop: the run's outcome, and around a win the reward the level-complete
// panel showed, the coins before it was paid and after, and the gift bar's saved fill.
struct LoopPlay {
  AutoplayResult run;
  int rewardShown = 0;     // the coins the level-complete panel showed; 0 without a win
  int coinsBefore = 0;     // the coin total when the panel opened
  int coinsAfter = 0;      // the coin total when the next map opened
  float giftProgress = 0;  // the saved "GiftProgress" when the next map opened

  std::string ToJson() const { return Json().str(); }
  JsonLine Json() const;
};

// What the session left saved.
struct LevelLoopSummary {
  int plays = 0;
  int coins = 0;               // the saved "TotalCoin"
  int level = 1;               // the saved "Level"
  std::string stuck;           // why the session stopped before its plays; empty when it did not
  JsonLine skins;              // the saved skins (StoreShopper::OwnedJson)
  std::string replayMismatch;  // a replay that went another way: the first frame that differs

  std::string ToJson() const;
};

// Plays the whole game headless, as a person does: the loading screen, the title's start
// button, `levels` plays of the bot each followed by the panels a person goes through (the
// level-complete reward's skip, the gift panel's skip or prize, the revive offer, the
// level-failed panel's restart), or with `watchAds` the ad of every panel that offers one.
// A play that runs out of time goes back to the title
// through the HUD's back button. `onPlay` hears of every play as it ends.
LevelLoopSummary PlayLevels(const LevelLoopOptions& options,
                            const std::function<void(const LoopPlay&)>& onPlay);

}  // namespace inkroll::autoplay
