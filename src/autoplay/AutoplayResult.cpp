/*
 * Turns the result of a played level into one line of JSON, which PlayLevel also stores with a
 * recording and compares as text after a replay.
 */
#include "autoplay/AutoplayResult.h"

namespace inkroll::autoplay {

const char* OutcomeName(Outcome outcome) {
  switch (outcome) {
    case Outcome::Finished:
      return "finished";
    case Outcome::Died:
      return "died";
    case Outcome::TimedOut:
      return "timed out";
    case Outcome::Stopped:
      return "stopped for the picture";
  }
  return "?";
}

// Member names, order and decimals all count in that comparison: change one and older recordings
// no longer match.
JsonLine AutoplayResult::Json(bool wallTime) const {
  JsonLine json;
  json.Text("outcome", OutcomeName(outcome))
      .Int("level", level)
      .Int("seed", seed)
      .Text("scene", scene)
      .Fixed("simulated_seconds", simulatedSeconds, 2)
      .Int("frames", static_cast<long long>(frames))
      .Fixed("furthest_distance", furthestDistance, 2)
      .Fixed("track_length", trackLength, 0)
      .Int("strokes", strokes);
  if (!player.empty()) json.Text("player", player);
  if (wallTime) json.Fixed("wall_ms", wallMilliseconds, 1);
  // Tests the request, not the count, so a run that met no ad still writes 0.
  if (watchAdsAsked) json.Int("ads_watched", adsWatched);
  if (screenshotAsked)
    json.Fixed("screenshot_at", screenshotSeconds, 2).Bool("screenshot_saved", screenshotSaved);
  if (surveyed) {
    json.Bool("road", roadExists).Fixed("blocked_at", blockedAt, 1).Bool("drawn_road", drawnRoadExists);
  }
  return json;
}

}  // namespace inkroll::autoplay
