#pragma once

#include <cstdint>
#include <string>

#include "autoplay/JsonLine.h"

namespace inkroll::autoplay {

// Stopped: the run was cut short on purpose (its picture was taken), neither won nor lost.
enum class Outcome { Finished, Died, TimedOut, Stopped };

// What one autoplayed level came to.
struct AutoplayResult {
  Outcome outcome = Outcome::TimedOut;
  int level = 1;
  std::uint32_t seed = 0;
  std::string scene;
  float simulatedSeconds = 0.0f;
  std::uint64_t frames = 0;
  float furthestDistance = 0.0f;
  float trackLength = 0.0f;
  int strokes = 0;
  std::string player;  // who played, when not the bot ("human")
  // With --watch-ads: the ads watched to the end and closed, rewarded and interstitial.
  bool watchAdsAsked = false;
  int adsWatched = 0;
  double wallMilliseconds = 0.0;
  // A replay that went another way than its recording: the first frame that differs, and how.
  std::string replayMismatch;
  // With a picture asked for: the simulated second it shows, and whether it was written.
  bool screenshotAsked = false;
  bool screenshotSaved = false;
  float screenshotSeconds = 0.0f;
  std::uint64_t framesDrawn = 0;
  // A survey's answer: whether any road passes the obstacles placed up to the furthest
  // point reached, and where every height was blocked when none does.
  bool surveyed = false;
  bool roadExists = true;
  float blockedAt = 0.0f;
  // The same within the slopes the bot draws (climb 0.32, drop 0.4) and without jumps.
  bool drawnRoadExists = true;  // frames rendered (0 without rendering)

  // One line of JSON: outcome, level, seed, simulated seconds, frames, furthest distance,
  // strokes drawn, wall-clock milliseconds (and the scene and track length); with a
  // picture, the second it shows and whether it was saved.
  std::string ToJson() const { return Json().str(); }
  // The same line without the wall-clock time: what two runs of one replay share.
  std::string ToJsonWithoutWallTime() const { return Json(false).str(); }
  // The line's members, for a line that carries more.
  JsonLine Json(bool wallTime = true) const;
};

const char* OutcomeName(Outcome outcome);

}  // namespace inkroll::autoplay
