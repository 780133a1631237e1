#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/adsdk/AdNetworkSettings.h"

#include "autoplay/AutoplayResult.h"
#include "autoplay/Replay.h"
#include "platform/engine/core/Engine.h"

namespace inkroll::autoplay {

struct LevelLoopOptions {
  int levels = 1;  // plays: won, died (ended on the level-failed panel) or timed out
  std::uint32_t seed = 1;
  std::filesystem::path assets;   // the game's assets folder
  std::filesystem::path saveDir;  // empty: a temporary folder removed afterwards
  int width = 1080;
  int height = 1920;
  // Simulated seconds the title may take to show its start button before the session
  // stops (a title that never offers it would otherwise hang the loop); the same real
  // seconds of the game's clock a map may stay on after a play has ended without the next
  // map, the title or a restart of the level coming.
  float titleSeconds = 30.0f;
  // Whenever a fresh map's coins afford a locked ball, go to the title's store and buy
  // (MenuPlayer::SetShopping).
  bool shop = false;
  adsdk::AdNetworkSettings ads;  // how the simulated ad networks answer
  // Takes every rewarded ad offered (the title's lives, the revive, the doubled coins, the
  // gift progress) and watches it to the end instead of the panels' skip path; a death
  // whose level-failed panel offers the revive ad then goes on as the same play.
  bool watchAds = false;
  // Set: the session is recorded into it. Set instead: this recording of a session is played
  // (its levels, seed, size and save), stopping at the first frame that differs.
  Replay* record = nullptr;
  const Replay* replay = nullptr;
  // Draws every frame (software rendering, at the session's screen size).
  bool render = false;
  // Set: runs after every frame (with `render`, to show the drawn frame in a window and pace
  // it); when it returns false (the window closed) the session ends there.
  std::function<bool(engine::Engine&)> afterFrame;
};

// One play of the loop: the run's outcome, and around a win the reward the level-complete
// panel showed, the coins before it was paid and after, and the gift bar's saved fill.
struct LoopPlay {
  AutoplayResult run;
  int rewardShown = 0;     // the coins the level-complete panel showed; 0 without a win
  int coinsBefore = 0;     // the coin total when the panel opened
  int coinsAfter = 0;      // the coin total when the next map opened
  float giftProgress = 0;  // the saved "GiftProgress" when the next map opened

  std::string ToJson() const;
};

// What the session left saved.
struct LevelLoopSummary {
  int plays = 0;
  int coins = 0;               // the saved "TotalCoin"
  int level = 1;               // the saved "Level"
  std::string stuck;           // why the session stopped before its plays; empty when it did not
  std::string skins;           // the saved skins as JSON members (StoreShopper::OwnedJson)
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
