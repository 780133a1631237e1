#include "autoplay/SessionOptions.h"

#include "autoplay/ReplaySession.h"

namespace inkroll::autoplay {

void SessionOptions::Restore(const Replay& recording) {
  level = recording.level;
  levels = recording.levels;
  seed = recording.seed;
  width = recording.width;
  height = recording.height;
  ads = recording.ads;
  watchAds = recording.watchAds;
  shop = recording.shop;
}

Replay SessionOptions::StartRecording(std::int64_t clock, bool wholeLoop) const {
  Replay recording;
  if (wholeLoop) {
    recording.levels = levels;
    recording.shop = shop;
  } else {
    recording.level = level;
  }
  recording.seed = seed;
  recording.width = width;
  recording.height = height;
  recording.clock = clock;
  recording.ads = ads;
  recording.watchAds = watchAds;
  return recording;
}

scenes::HeadlessGameOptions SessionOptions::Game(std::int64_t clock) const {
  scenes::HeadlessGameOptions setup;
  setup.assets = assets;
  // A replay plays on a fresh folder that its recording's save is restored into: it never
  // writes the save it is pointed at.
  if (replay == nullptr) setup.saveDir = saveDir;
  setup.seed = seed;
  setup.services.render = render;
  setup.services.width = width;
  setup.services.height = height;
  setup.services.ads = ads;
  if (record != nullptr || replay != nullptr) setup.services.clock = ReplaySession::StillClock(clock);
  return setup;
}

}  // namespace inkroll::autoplay
