/*
 * Plays level one headlessly with the bot and checks, from the pointer events it feeds, that its
 * finger keeps to limits of speed, stroke length and stroke spacing. PlayLevelOne leaves the
 * events, screen height and stroke count in the fixture, because the game itself is gone when it
 * returns. It appends to the events, so they must be cleared before another seed is played.
 */
#include "autoplay/HumanPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/engine/core/Input.h"
#include "run/GameManager.h"
#include "scenes/HeadlessGame.h"

namespace {

// The human-limited player as the game hears it: every pointer event it feeds, by time.
class HumanLimits : public ::testing::Test {
 protected:
  struct Event {
    float time;
    engine::Input::Feed feed;
    engine::Vec2 at;
  };
  void PlayLevelOne(std::uint32_t seed, float seconds) {
    inkroll::scenes::HeadlessGameOptions options;
    options.assets = inkroll::scenes::HeadlessGame::AssetsFromEnvironment();
    options.seed = seed;
    inkroll::scenes::HeadlessGame game(options);
    engine::Engine& engine = game.engine();
    engine.input().SetObserver([&](engine::Input::Feed feed, engine::Vec2 at) {
      events.push_back({engine.time().time(), feed, at});
      return true;
    });
    ASSERT_TRUE(game.runner().LoadScene("Map1"));
    game.runner().Step();
    inkroll::autoplay::HumanPlayer player(engine, seed);
    // Before the player has started, isStart may still be false, so only the time limit ends the
    // loop then; afterwards the end of the run does too.
    while (engine.time().time() < seconds && (!player.started() || inkroll::GameManager::isStart)) {
      player.BeforeFrame();
      game.runner().Step();
    }
    height = static_cast<float>(engine.screen().height);
    strokes = player.strokes();
  }
  std::vector<Event> events;
  float height = 0.0f;
  int strokes = 0;
};

TEST_F(HumanLimits, TheFingerMovesAtAPersonsSpeedAndStrokesLastAndComeAtAPersonsPace) {
  for (const std::uint32_t seed : {3u, 11u}) {
    events.clear();
    PlayLevelOne(seed, 12.0f);
    SCOPED_TRACE(seed);
    ASSERT_GE(strokes, 1);
    // The first press is the touch on the start prompt; every later one begins a stroke.
    std::vector<float> downs;
    float fastest = 0.0f;
    float lastDown = -1.0f;
    int presses = 0;
    for (std::size_t i = 1; i < events.size(); ++i) {
      const Event& e = events[i];
      const Event& before = events[i - 1];
      // The speed over each frame, the finger up or down.
      if (e.time > before.time)
        fastest = std::max(fastest, (e.at - before.at).Length() / (e.time - before.time));
      if (e.feed == engine::Input::Feed::Down && ++presses > 1) {
        downs.push_back(e.time);
        lastDown = e.time;
      }
      // The release of the start prompt's touch comes while presses is 1, so it is not measured as
      // a stroke.
      if (e.feed == engine::Input::Feed::Up && presses > 1) {
        EXPECT_GE(e.time - lastDown, 0.4f - 1e-3f) << "the stroke begun at " << lastDown;
      }
    }
    // The limit is 1.5 screen heights a second: 2880 for a height of 1920, plus 0.1% for rounding.
    EXPECT_LE(fastest, 1.5f * height * 1.001f);
    // Spacing runs from press to press, not from release to press.
    for (std::size_t i = 1; i < downs.size(); ++i) EXPECT_GE(downs[i] - downs[i - 1], 0.5f - 1e-3f);
  }
}

}  // namespace
