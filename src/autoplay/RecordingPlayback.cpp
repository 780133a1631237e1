/*
 * Replays a recording as a whole loop or as a single level, by whether it counts plays, and prints
 * the results as JSON.
 */
#include "autoplay/RecordingPlayback.h"

#include "autoplay/AutoplayRun.h"
#include "autoplay/LevelLoop.h"

namespace inkroll::autoplay {

std::string PlayRecording(SessionOptions session, const Replay& recording,
                          const std::function<void(const std::string&)>& print) {
  // Only the address is kept, so `recording` has to live until the play ends.
  session.replay = &recording;
  if (recording.levels > 0) {
    LevelLoopOptions loop{session};
    const auto summary = PlayLevels(loop, [&print](const LoopPlay& play) { print(play.ToJson()); });
    print(summary.ToJson());
    return summary.replayMismatch;
  }
  AutoplayOptions play{session};
  const auto result = PlayLevel(play);
  print(result.ToJson());
  return result.replayMismatch;
}

}  // namespace inkroll::autoplay
