#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

#include "autoplay/AdWatcher.h"
#include "autoplay/AutoplayBot.h"
#include "platform/adsdk/AdSdkSystem.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "scenes/prefabs/ProjectLayers.h"
#include "screens/RunEndFixture.h"
#include "support/AdNetworkParam.h"
#include "world/Obstacle.h"

namespace {

using inkroll::GameManager;

using ads_test::AdNetwork;

// The bot with an eye for ads plays the first map into a wall with no life left: it takes
// the revive ad, waits for the countdown, closes the ad and plays on.
class WatchAds : public screens_test::RunEndFixture, public ::testing::WithParamInterface<AdNetwork> {
 protected:
  ads_test::AdNetworkLanguage language{GetParam()};

  bool PlayUntil(const std::function<bool()>& done, float seconds) {
    for (float t = 0.0f; t < seconds; t += runner->frameTime()) {
      if (!watcher->BeforeFrame()) bot->BeforeFrame();
      runner->Step();
      if (done()) return true;
    }
    return false;
  }

  std::unique_ptr<inkroll::autoplay::AutoplayBot> bot;
  std::unique_ptr<inkroll::autoplay::AdWatcher> watcher;
};

TEST_P(WatchAds, ADeathIsRevivedByTheAdAndTheRunGoesOn) {
  OpenMap(0);
  bot = std::make_unique<inkroll::autoplay::AutoplayBot>(*engine);
  watcher = std::make_unique<inkroll::autoplay::AdWatcher>(*engine);
  const float wallFace = Ball().transform().position().x + 8.0f;
  engine::GameObject& wall = engine->CreateObject("Wall");
  wall.SetLayer(inkroll::scenes::ProjectLayers::kObstacle);
  wall.transform().SetPosition({wallFace + 0.5f, 15.0f, 0.0f});
  wall.AddComponent<engine::BoxCollider2D>().SetSize({1.0f, 60.0f});
  wall.AddComponent<inkroll::Obstacle>().isGround = true;

  ASSERT_TRUE(PlayUntil([&] { return bot->started() && !GameManager::isStart; }, 20.0f));
  ASSERT_TRUE(PlayUntil([&] { return watcher->adOnScreen(); }, 4.0f)) << "the revive ad was not taken";
  engine->Destroy(wall);  // the road ahead is clear after the revive
  const float countdown = adsdk::AdSdkSystem::Find(*engine)->settings().adLength;
  ASSERT_TRUE(PlayUntil([&] { return !watcher->adOnScreen(); }, countdown + 1.0f));
  EXPECT_EQ(watcher->adsWatched(), 0);  // counted once the stage is clear
  ASSERT_TRUE(PlayUntil([&] { return GameManager::isStart; }, 3.0f)) << "the run did not go on";
  EXPECT_EQ(watcher->adsWatched(), 1);
  EXPECT_TRUE(Ball().isReborn);
  EXPECT_EQ(SavedLives(), 0);
  EXPECT_FALSE(Element("SettlePanel").activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Networks, WatchAds, ads_test::BothAdNetworks(), ads_test::AdNetworkName);

}  // namespace
