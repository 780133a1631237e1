/*
 * Writes a run's result as one line of JSON. ToJson starts from a complete object and adds
 * optional groups for ads, a picture and a survey. The comparison form is cut from that same line,
 * so both share one format.
 */
#include "autoplay/AutoplayResult.h"

#include <cstdio>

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

std::string AutoplayResult::ToJson() const {
  char buf[512];
  std::snprintf(buf, sizeof buf,
                "{\"outcome\":\"%s\",\"level\":%d,\"seed\":%u,\"scene\":\"%s\",\"simulated_seconds\":%.2f,"
                "\"frames\":%llu,\"furthest_distance\":%.2f,\"track_length\":%.0f,\"strokes\":%d,"
                "\"wall_ms\":%.1f}",
                OutcomeName(outcome), level, seed, scene.c_str(), static_cast<double>(simulatedSeconds),
                static_cast<unsigned long long>(frames), static_cast<double>(furthestDistance),
                static_cast<double>(trackLength), strokes, wallMilliseconds);
  std::string json = buf;
  if (watchAdsAsked) {
    std::snprintf(buf, sizeof buf, ",\"ads_watched\":%d", adsWatched);
    // The last character is the closing brace, so each group goes in just before it, after the
    // members already there.
    json.insert(json.size() - 1, buf);
  }
  if (screenshotAsked) {
    std::snprintf(buf, sizeof buf, ",\"screenshot_at\":%.2f,\"screenshot_saved\":%s",
                  static_cast<double>(screenshotSeconds), screenshotSaved ? "true" : "false");
    json.insert(json.size() - 1, buf);
  }
  // Without a survey both road flags still hold their default true, which answers nothing, so they
  // are left out.
  if (surveyed) {
    std::snprintf(buf, sizeof buf, ",\"road\":%s,\"blocked_at\":%.1f,\"drawn_road\":%s",
                  roadExists ? "true" : "false", static_cast<double>(blockedAt),
                  drawnRoadExists ? "true" : "false");
    json.insert(json.size() - 1, buf);
  }
  return json;
}

std::string AutoplayResult::ToJsonWithoutWallTime() const {
  std::string json = ToJson();
  const auto at = json.find(",\"wall_ms\":");
  if (at == std::string::npos) return json;
  // Starting at + 1 skips the member's own leading comma: ,"wall_ms":12.5} leaves just }, while
  // with ads the erase stops at the comma before ads_watched.
  const auto end = json.find_first_of(",}", at + 1);
  return json.erase(at, end - at);
}

}  // namespace inkroll::autoplay
