#include "autoplay/LevelLoop.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/PrefKeys.h"
#include "foundation/Prefs.h"
#include "run/GameManager.h"
#include "scenes/HeadlessGame.h"
#include "support/AdNetworkParam.h"

namespace {

using inkroll::autoplay::LoopPlay;
using inkroll::autoplay::Outcome;

// The whole game played from the loading screen, through the title's start button, three
// plays and the panels after each, as `inkroll --headless --autoplay --levels 3` plays it.
TEST(LevelLoop, ThreePlaysPayWhatThePanelsShowedAndFillTheGiftBarByItsSteps) {
  inkroll::autoplay::LevelLoopOptions options;
  options.levels = 3;
  options.seed = 5;
  options.assets = inkroll::scenes::HeadlessGame::AssetsFromEnvironment();
  std::vector<LoopPlay> plays;
  const auto summary =
      inkroll::autoplay::PlayLevels(options, [&](const LoopPlay& play) { plays.push_back(play); });

  ASSERT_EQ(summary.plays, 3);
  ASSERT_EQ(plays.size(), 3u);
  EXPECT_EQ(summary.stuck, "");
  int wins = 0;
  int level = 1;
  for (const LoopPlay& play : plays) {
    EXPECT_EQ(play.run.level, level) << play.ToJson();
    if (play.run.outcome != Outcome::Finished) continue;
    wins += 1;
    level += 1;
    // Levels below 30: R from level + 1 to 30, plus 30 per companion.
    EXPECT_GE(play.rewardShown, play.run.level + 1) << play.ToJson();
    EXPECT_EQ(play.coinsAfter - play.coinsBefore, play.rewardShown) << play.ToJson();
    EXPECT_FLOAT_EQ(play.giftProgress, 0.15f * static_cast<float>(wins)) << play.ToJson();
  }
  EXPECT_GE(wins, 2) << "the bot should win most of the first levels with this seed";
  EXPECT_EQ(summary.level, 1 + wins);
  if (plays.back().run.outcome == Outcome::Finished) {
    EXPECT_EQ(summary.coins, plays.back().coinsAfter);
  }
}

// The player presses buttons wherever the canvas puts them: on a screen other than the
// reference 1080 x 1920 the canvas scales every window down (or up), and the daily sign-in
// that opens by itself on a first launch holds the start button back until it is closed.
TEST(LevelLoop, PlaysFromTheTitleOnScreensOfEverySize) {
  struct Size {
    int width;
    int height;
  };
  for (const Size size : {Size{540, 960}, Size{720, 1600}, Size{1536, 2048}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    inkroll::autoplay::LevelLoopOptions options;
    options.levels = 1;
    options.seed = 5;
    options.width = size.width;
    options.height = size.height;
    options.assets = inkroll::scenes::HeadlessGame::AssetsFromEnvironment();
    int played = 0;
    const auto summary = inkroll::autoplay::PlayLevels(options, [&](const LoopPlay&) { played += 1; });
    EXPECT_EQ(summary.stuck, "");
    EXPECT_EQ(played, 1);
  }
}

// The same loop watching every ad offered (`--levels 1 --watch-ads`): the title's lives
// offer, then the won level's doubled coins and the gift progress ad.
class LevelLoopWatchingAds : public ::testing::TestWithParam<ads_test::AdNetwork> {
 protected:
  ads_test::AdNetworkLanguage language{GetParam()};
};

TEST_P(LevelLoopWatchingAds, AWinPaysTheDoubledRewardAndTheGiftAdItsQuarter) {
  inkroll::autoplay::LevelLoopOptions options;
  options.levels = 1;
  options.seed = 5;
  options.watchAds = true;
  options.assets = inkroll::scenes::HeadlessGame::AssetsFromEnvironment();
  std::vector<LoopPlay> plays;
  const auto summary =
      inkroll::autoplay::PlayLevels(options, [&](const LoopPlay& play) { plays.push_back(play); });
  ASSERT_EQ(plays.size(), 1u);
  const LoopPlay& play = plays.front();
  ASSERT_EQ(play.run.outcome, Outcome::Finished) << play.ToJson();
  EXPECT_GE(play.rewardShown, 2) << play.ToJson();
  EXPECT_EQ(play.coinsAfter - play.coinsBefore, 2 * play.rewardShown) << play.ToJson();
  EXPECT_FLOAT_EQ(play.giftProgress, 0.25f) << play.ToJson();
  EXPECT_EQ(play.run.adsWatched, 2) << play.ToJson();
  EXPECT_NE(play.ToJson().find("\"ads_watched\":2"), std::string::npos) << play.ToJson();
  EXPECT_EQ(summary.level, 2);
  EXPECT_EQ(summary.coins, play.coinsAfter);
}

INSTANTIATE_TEST_SUITE_P(Networks, LevelLoopWatchingAds, ads_test::BothAdNetworks(), ads_test::AdNetworkName);

// The game shows a full-screen ad at every eighth opening of a map or of the level-failed
// panel (the loading screen counts as one): the eighth play begins under it. The player
// closes it once its countdown ends and plays on.
TEST(LevelLoop, ThePlayerClosesTheAdShownBetweenLevelsAndPlaysTheNextLevel) {
  inkroll::autoplay::LevelLoopOptions options;
  options.levels = 8;
  options.seed = 1;
  options.assets = inkroll::scenes::HeadlessGame::AssetsFromEnvironment();
  std::vector<LoopPlay> plays;
  const auto summary =
      inkroll::autoplay::PlayLevels(options, [&](const LoopPlay& play) { plays.push_back(play); });
  EXPECT_EQ(summary.stuck, "");
  ASSERT_EQ(plays.size(), 8u);
  for (const LoopPlay& play : plays) {
    EXPECT_NE(play.run.outcome, Outcome::TimedOut) << play.ToJson();
    EXPECT_GE(play.run.strokes, 1) << play.ToJson();
  }
}

}  // namespace

// Every wait of the loop ends: a session whose game time stands still (a time scale of 0
// left behind) on the title or in the middle of a run stops with "stuck" instead of spinning
// without output for good.
TEST(LevelLoop, StopsWithStuckWhenTheGameTimeStandsStillInAnyWait) {
  struct Case {
    const char* where;
    std::function<bool(engine::Engine&)> freezes;
    const char* stuck;
  };
  const Case cases[] = {
      {"on the title", [](engine::Engine& e) { return e.activeSceneName() == "Main"; },
       "the title never offered its start button"},
      {"in a run",
       [](engine::Engine& e) { return e.activeSceneName() == "Map1" && inkroll::GameManager::isStart; },
       "the game's time stood still during a run"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    inkroll::autoplay::LevelLoopOptions options;
    options.levels = 2;
    options.seed = 5;
    options.titleSeconds = 12.0f;  // the loading screen takes about 6
    options.assets = inkroll::scenes::HeadlessGame::AssetsFromEnvironment();
    int frames = 0;
    options.afterFrame = [&](engine::Engine& e) {
      if (c.freezes(e)) e.time().SetTimeScale(0.0f);
      return ++frames < 20'000;  // a bound for the test itself, far past the loop's own
    };
    const auto summary = inkroll::autoplay::PlayLevels(options, nullptr);
    EXPECT_EQ(summary.stuck, c.stuck);
    EXPECT_LT(frames, 20'000);
  }
}

// The shopper taking every ad: after an interstitial the next title is a new screen (even
// where it reuses the last one's memory), so the second store visit happens and the player
// goes on playing; the store's own free-coins ad is not taken again and again.
TEST(LevelLoop, TheShopperWatchingAdsVisitsTheStoreAgainAndPlaysOn) {
  inkroll::autoplay::LevelLoopOptions options;
  options.levels = 8;
  options.seed = 3;
  options.shop = true;
  options.watchAds = true;
  options.assets = inkroll::scenes::HeadlessGame::AssetsFromEnvironment();
  int played = 0;
  const auto summary = inkroll::autoplay::PlayLevels(options, [&](const LoopPlay&) { played += 1; });
  EXPECT_EQ(summary.stuck, "");
  EXPECT_EQ(played, 8);
  EXPECT_NE(summary.skins.str().find("\"ownedBalls\":[0,1,2,3]"), std::string::npos) << summary.skins.str();
}

// A shopper with any coin total shops and then plays: a rich save buys every ball, one
// purchase after another for longer than the title's wait, and the player is busy, not stuck.
TEST(LevelLoop, TheShopperBuysWhatAnyCoinTotalAffordsAndThenPlays) {
  struct Case {
    int coins;
    const char* owned;
  };
  const Case cases[] = {
      {500, "\"ownedBalls\":[0,1,2]"},
      {100000, "\"ownedBalls\":[0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coins);
    inkroll::autoplay::LevelLoopOptions options;
    options.levels = 1;
    options.seed = 3;
    options.shop = true;
    options.assets = inkroll::scenes::HeadlessGame::AssetsFromEnvironment();
    bool saved = false;
    options.afterFrame = [&](engine::Engine& engine) {
      // Before the title's wallet first reads the save, under the loading screen.
      if (!saved) inkroll::Write(inkroll::Prefs(engine), inkroll::PrefKeys::TotalCoin, c.coins);
      saved = true;
      return true;
    };
    int played = 0;
    const auto summary = inkroll::autoplay::PlayLevels(options, [&](const LoopPlay&) { played += 1; });
    EXPECT_EQ(summary.stuck, "");
    EXPECT_EQ(played, 1);
    EXPECT_NE(summary.skins.str().find(c.owned), std::string::npos) << summary.skins.str();
  }
}

// A play over its time is left through the HUD's house button while the bot's finger is
// still down drawing the road. A press while the pointer is down only slides it, so the
// player lifts the finger first and presses the button until the title shows; the next
// play begins from the title's start button.
TEST(LevelLoop, APlayOverItsTimeGoesBackToTheTitleWhileTheFingerDraws) {
  inkroll::autoplay::LevelLoopOptions options;
  options.levels = 2;
  options.seed = 5;
  options.playSeconds = 8.0f;  // level 1 takes the bot about 19 s
  options.assets = inkroll::scenes::HeadlessGame::AssetsFromEnvironment();
  bool held = false;  // the pointer after the last frame
  options.afterFrame = [&](engine::Engine& e) {
    held = e.input().RawButton();
    return true;
  };
  std::vector<LoopPlay> plays;
  std::vector<bool> heldAtTheEnd;
  const auto summary = inkroll::autoplay::PlayLevels(options, [&](const LoopPlay& play) {
    plays.push_back(play);
    heldAtTheEnd.push_back(held);
  });
  EXPECT_EQ(summary.stuck, "");
  ASSERT_EQ(plays.size(), 2u);
  for (std::size_t i = 0; i < plays.size(); ++i) {
    EXPECT_EQ(plays[i].run.outcome, Outcome::TimedOut) << plays[i].ToJson();
    EXPECT_EQ(plays[i].run.level, 1) << plays[i].ToJson();
    EXPECT_TRUE(heldAtTheEnd[i]) << "the finger should be down as the time runs out";
  }
  EXPECT_EQ(summary.level, 1);
}
