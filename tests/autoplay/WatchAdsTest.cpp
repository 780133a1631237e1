#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

#include "autoplay/AdWatcher.h"
#include "autoplay/AutoplayBot.h"
#include "economy/CoinManager.h"
#include "foundation/PrefKeys.h"
#include "foundation/Prefs.h"
#include "platform/adsdk/AdSdkSystem.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "scenes/prefabs/ProjectLayers.h"
#include "screens/RunEndFixture.h"
#include "screens/UISuccessPanel.h"
#include "support/AdNetworkParam.h"
#include "world/Obstacle.h"

namespace {

using inkroll::GameManager;

using ads_test::AdNetwork;

// The bot with an eye for ads plays the first level of a fresh save into a wall with no
// life left: it takes the revive ad, waits for the countdown, closes the ad and plays on to
// the finish, where it takes the doubled-coins ad of the level-complete panel and then the
// gift panel's progress ad, each watched to the end.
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
  // Waits for the next ad to be taken, then for its countdown and its close.
  bool WatchNextAd(float offeredWithin) {
    if (!PlayUntil([&] { return watcher->adOnScreen(); }, offeredWithin)) return false;
    const float countdown = adsdk::AdSdkSystem::Find(*engine)->settings().adLength;
    return PlayUntil([&] { return !watcher->adOnScreen(); }, countdown + 1.0f);
  }
  float GiftProgress() { return inkroll::Read(inkroll::Prefs(*engine), inkroll::PrefKeys::GiftProgress); }
  bool Shown(const std::string& path) {
    engine::Transform* found = Hud().transform().Find(path);
    return found != nullptr && found->gameObject().activeInHierarchy();
  }

  std::unique_ptr<inkroll::autoplay::AutoplayBot> bot;
  std::unique_ptr<inkroll::autoplay::AdWatcher> watcher;
};

TEST_P(WatchAds, ARevivedRunIsWonAndItsDoubledRewardAndGiftAdArePaid) {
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

  ASSERT_TRUE(PlayUntil([&] { return Shown("SettlePanel/SuccessPanel"); }, 60.0f)) << "the level was not won";
  const int coinsBefore = inkroll::CoinManager::totalCoin;
  ASSERT_TRUE(WatchNextAd(3.0f)) << "the doubled-coins ad was not taken";
  const inkroll::UISuccessPanel& panel = *inkroll::UISuccessPanel::Instance(*engine);
  const int shown = panel.coins;
  EXPECT_GE(shown, 2);  // level 1 draws 2 to 30 coins, plus 30 for each companion
  EXPECT_EQ(panel.coinText->text(), "+" + std::to_string(shown));
  ASSERT_TRUE(PlayUntil([&] { return Shown("GiftPanel"); }, 3.0f));
  runner->Step(2);  // the gift panel starts and saves the win's step
  EXPECT_EQ(inkroll::CoinManager::totalCoin, coinsBefore + 2 * shown);
  EXPECT_FLOAT_EQ(GiftProgress(), 0.15f);

  ASSERT_TRUE(WatchNextAd(6.0f)) << "the gift progress ad was not taken";
  // The close reaches the game a frame later; a fresh bar then takes 25 % instead of the
  // win's 15 %, and the next level opens.
  ASSERT_TRUE(PlayUntil([&] { return GiftProgress() != 0.15f; }, 0.5f));
  EXPECT_FLOAT_EQ(GiftProgress(), 0.25f);
  ASSERT_TRUE(PlayUntil([&] { return GameManager::level == 2; }, 3.0f)) << "the next level did not open";
  PlayUntil([] { return false; }, 1.0f);
  EXPECT_EQ(watcher->adsWatched(), 3);
  EXPECT_FLOAT_EQ(GiftProgress(), 0.25f);
  EXPECT_EQ(inkroll::Read(inkroll::Prefs(*engine), inkroll::PrefKeys::Level), 2);
  EXPECT_EQ(inkroll::Read(inkroll::Prefs(*engine), inkroll::PrefKeys::TotalCoin), coinsBefore + 2 * shown);
}

INSTANTIATE_TEST_SUITE_P(Networks, WatchAds, ads_test::BothAdNetworks(), ads_test::AdNetworkName);

}  // namespace
