#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

#include "platform/adsdk/AdNetworkSettings.h"

#include "autoplay/Replay.h"
#include "scenes/HeadlessGame.h"

namespace engine {
class Engine;
}

namespace inkroll::autoplay {

// What every headless session of the game is played with, whichever way it runs (one level
// with the bot, the whole loop, a recording played again): the command line fills it once,
// a recording keeps the part that decides how the game goes, a replay restores that part.
struct SessionOptions {
  // Kept by a recording and restored by its replay.
  int level = 1;   // one level: the level played
  int levels = 1;  // the whole loop: plays (won, died or timed out)
  std::uint32_t seed = 1;
  int width = 1080;
  int height = 1920;
  adsdk::AdNetworkSettings ads;  // how the simulated ad networks answer
  // Takes every rewarded ad offered and watches it to the end instead of the panels' skip
  // path: a death whose level-failed panel offers the revive ad is then not the end.
  bool watchAds = false;
  // The whole loop: whenever a fresh map's coins afford a locked ball, go to the title's
  // store and buy (MenuPlayer::SetShopping).
  bool shop = false;

  // Where and how; never recorded.
  std::filesystem::path assets;   // the game's assets folder
  std::filesystem::path saveDir;  // empty: a temporary folder removed afterwards
  // Draws every frame (software rendering, at the session's screen size).
  bool render = false;
  // Set: the session is recorded into it. Set instead: this recording is played (its own
  // settings and save, in a fresh save folder: saveDir is never written), stopping at the
  // first frame whose state differs from the recorded one.
  Replay* record = nullptr;
  const Replay* replay = nullptr;
  // Set: runs after every frame (with `render`, to show the drawn frame in a window and pace
  // it); when it returns false (the window closed) the session ends there.
  std::function<bool(engine::Engine&)> afterFrame;

  // The recorded settings of `replay` in place of these own ones.
  void Restore(const Replay& recording);
  // A fresh recording of these settings, its clock standing at `clock`; `wholeLoop` keeps
  // the plays and the shopping, else the level.
  Replay StartRecording(std::int64_t clock, bool wholeLoop) const;
  // The headless game these settings play in; a recorded or replayed session runs on a
  // clock that stands still at `clock`.
  scenes::HeadlessGameOptions Game(std::int64_t clock) const;
};

}  // namespace inkroll::autoplay
