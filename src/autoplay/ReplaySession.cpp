/*
 * Ties a Replay to a running headless game through the input observer and the runner's frame
 * hooks. When recording, the hooks append to the caller's Replay; when playing, one pushes stored
 * events in before a frame and the other checks the text of State after it. Both modes build that
 * text with the same function, so a plain string comparison is enough. The Replay is held by
 * pointer and the game by reference, so both must outlive the session.
 */
#include "autoplay/ReplaySession.h"

#include <chrono>
#include <cstdio>

#include "economy/CoinManager.h"
#include "foundation/Prefs.h"
#include "run/GameManager.h"

namespace inkroll::autoplay {

ReplaySession::ReplaySession(scenes::HeadlessGame& game, Replay& recording)
    : game_(game), recording_(&recording) {
  engine::Engine& engine = game.engine();
  if (const prefs::PreferenceStore* store = Prefs(engine)) {
    for (const auto& [key, value] : store->values()) recording.save.emplace_back(key, value);
  }
  engine.input().SetObserver([this, &engine](engine::Input::Feed feed, engine::Vec2 at) {
    recording_->events.push_back({engine.time().frameCount(), feed, at.x, at.y});
    return true;
  });
  game.runner().afterFrame = [this, &engine] {
    // The counter has already moved on here: at 8, the state belongs to frame 7, the number that
    // frame's events carry.
    recording_->states.push_back({engine.time().frameCount() - 1, State(engine)});
  };
}

ReplaySession::ReplaySession(scenes::HeadlessGame& game, const Replay& playing)
    : game_(game), playing_(&playing) {
  engine::Engine& engine = game.engine();
  if (prefs::PreferenceStore* store = Prefs(engine)) {
    // Sets the recorded keys and clears no others.
    for (const auto& [key, value] : playing.save) store->Set(key, value);
  }
  engine.input().SetObserver([this](engine::Input::Feed, engine::Vec2) { return feeding_; });
  game.runner().beforeFrame = [this, &engine] { Feed(engine); };
  game.runner().afterFrame = [this, &engine] {
    // Checking stops at the first difference, so later ones cannot overwrite its message.
    if (mismatch_.empty()) Compare(engine.time().frameCount() - 1, State(engine));
  };
}

// The hooks capture `this`, so they must be gone before the session is.
ReplaySession::~ReplaySession() {
  game_.engine().input().SetObserver(nullptr);
  game_.runner().beforeFrame = nullptr;
  game_.runner().afterFrame = nullptr;
}

void ReplaySession::Feed(engine::Engine& engine) {
  const std::uint64_t frame = engine.time().frameCount();
  feeding_ = true;
  // Relies on events being in frame order. With events at 3, 3 and 5, frame 3 feeds two and leaves
  // the third waiting.
  while (nextEvent_ < playing_->events.size() && playing_->events[nextEvent_].frame <= frame) {
    const auto& e = playing_->events[nextEvent_++];
    const engine::Vec2 at{e.x, e.y};
    switch (e.feed) {
      case engine::Input::Feed::Down:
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
  // Closes the gate again: the observer returns this flag, so other pointer input is dropped.
  feeding_ = false;
}

void ReplaySession::Compare(std::uint64_t frame, const std::string& state) {
  while (nextState_ < playing_->states.size() && playing_->states[nextState_].frame < frame) ++nextState_;
  if (nextState_ >= playing_->states.size() || playing_->states[nextState_].frame != frame) {
    mismatch_ = "frame " + std::to_string(frame) + " was not recorded: the recording ended sooner";
    return;
  }
  // Stepping past the last state is what makes over() true; a frame run after that is a mismatch.
  const std::string& recorded = playing_->states[nextState_++].text;
  if (recorded == state) return;
  mismatch_ =
      "frame " + std::to_string(frame) + " differs: recorded \"" + recorded + "\", played \"" + state + "\"";
}

clockservice::ClockSources ReplaySession::StillClock(std::int64_t unixSeconds) {
  clockservice::ClockSources clock;
  const auto at = std::chrono::system_clock::time_point(std::chrono::seconds(unixSeconds));
  clock.wall = [at] { return at; };
  // Uptime and boot id are constants too, so no time appears to pass between readings.
  clock.sinceBoot = [] { return std::chrono::nanoseconds(std::chrono::hours(1)); };
  clock.bootId = [] { return std::string("replay"); };
  return clock;
}

std::int64_t ReplaySession::Now() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

std::string ReplaySession::State(engine::Engine& engine) {
  char text[200];
  // Without a GameManager or a player these zeros are written instead.
  engine::Vec3 ball{};
  float furthest = 0.0f;
  if (const GameManager* gm = engine.FindObjectOfType<GameManager>()) {
    furthest = gm->nowDistance;
    if (const engine::GameObject* player = gm->player.Get()) ball = player->transform().position();
  }
  // Nine significant digits are enough to tell any two floats apart.
  std::snprintf(text, sizeof text, "%s %d %.9g %.9g %.9g %d", engine.activeSceneName().c_str(),
                GameManager::isStart ? 1 : 0, static_cast<double>(ball.x), static_cast<double>(ball.y),
                static_cast<double>(furthest), CoinManager::totalCoin);
  return text;
}

}  // namespace inkroll::autoplay
