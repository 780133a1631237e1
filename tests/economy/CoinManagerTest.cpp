/*
 * Checks how the wallet changes, saves and displays the coin total. LoadWallet seeds the store,
 * builds a scene and steps once so that the wallet reads the saved number. A change through
 * CoinCount or CoinCountNoAni then updates totalCoin and the store at once, while the counter text
 * catches up over later frames; CoinCount waits one second before counting, CoinCountNoAni does
 * not. The tests therefore check the total right after the call and the text only at chosen times.
 */
#include "economy/CoinManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "EconomyFixture.h"
#include "economy/CoinAnimation.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/TweenSystem.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using engine::GameObject;
using engine::Ref;

// A scene with a camera at (10, 3) showing 9.6 units of height (200 pixels a unit), a
// canvas, the counter text at screen (650, 1820), the tip at the canvas centre, the wallet
// and, optionally, a coin flight.
class CoinManagerTest : public economy_test::EconomyFixture {
 protected:
  void AddWalletScene(const std::string& name, bool withFlight) {
    // The builder runs on load, not here, so withFlight is captured by value; each load points the
    // members at the new scene's objects.
    AddScene(name, [this, withFlight](engine::Engine& en) {
      GameObject& cam = en.CreateObject("Main Camera");
      cam.SetTag("MainCamera");
      cam.AddComponent<engine::Camera>().orthographicSize = 4.8f;
      cam.transform().SetPosition({10, 3, -10});
      GameObject& canvas = en.CreateObject("Canvas");
      canvas.AddComponent<engine::Canvas>();
      GameObject& label = en.CreateObject("TotalCoin", &canvas.transform());
      engine::RectTransform::Of(label).SetAnchoredPosition({110, 860});
      text = &label.AddComponent<engine::Text>();
      GameObject& tipObj = en.CreateObject("CoinTips", &canvas.transform());
      engine::RectTransform::Of(tipObj);
      tip = &tipObj;
      auto& w = canvas.AddComponent<inkroll::CoinManager>();
      w.totalCoinText = text.Get();
      w.coinTips = tip.Get();
      wallet = &w;
      if (withFlight) {
        GameObject& f = en.CreateObject("CoinAnimation", &canvas.transform());
        auto& anim = f.AddComponent<inkroll::CoinAnimation>();
        anim.coinTemplates = {engine::MakeTemplate("Coin", [](GameObject&) {})};
        flight = &anim;
      }
    });
  }
  void LoadWallet(int saved, bool withFlight = true) {
    // The saved total goes in before the load because the wallet reads it when it starts, on the
    // frame stepped below.
    store().SetInt("TotalCoin", saved);
    AddWalletScene("Map1", withFlight);
    Load("Map1");
    runner.Step();  // the wallet starts
  }
  std::string shown() const { return text->text(); }
  // Reads the leading digits only, so it fits a running count; on a resting text such as 12.3K it
  // would give 12.
  long long shownNumber() const { return std::stoll(text->text()); }

  Ref<inkroll::CoinManager> wallet;
  Ref<engine::Text> text;
  Ref<GameObject> tip;
  Ref<inkroll::CoinAnimation> flight;
};

// Keeps preferences in memory. The base class installs no store, which leaves the scene load test
// free to use one on disk.
class InMemoryCoinManagerTest : public CoinManagerTest {
 protected:
  void SetUp() override {
    CoinManagerTest::SetUp();
    e.AddSystem(std::make_unique<prefs::PrefsSystem>(prefs::PreferenceStore::InMemory()));
  }
};

TEST_F(InMemoryCoinManagerTest, CountsInPlainDigitsAndRestsOnTheCompactTotal) {
  LoadWallet(12345);
  EXPECT_EQ(inkroll::CoinManager::totalCoin, 12345);
  EXPECT_EQ(shown(), "12.3K");

  inkroll::CoinManager::CoinCountNoAni(e, -12345);
  runner.StepSeconds(0.5f);  // no wait: the count runs at once
  EXPECT_GT(shownNumber(), 0);
  EXPECT_LT(shownNumber(), 12345);
  inkroll::CoinManager::CoinCountNoAni(e, 12345);
  runner.StepSeconds(0.5f);
  // Half a second in, the text must still be plain digits; the compact form returns once the count
  // has ended, by 1.1 s.
  EXPECT_EQ(shown().find('K'), std::string::npos) << shown();
  runner.StepSeconds(0.6f);
  EXPECT_EQ(shown(), "12.3K");
}

// The gains come at 0 s and 0.5 s, and their counts run from about 1.0 to 2.0 s and 1.5 to 2.5 s.
// Total and store move at the calls, so the first count, on starting, already aims at 150.
TEST_F(InMemoryCoinManagerTest, TwoGainsWithinOneSecondEachCountFromTheirOwnStart) {
  LoadWallet(0);
  inkroll::CoinManager::CoinCount(e, 100);
  EXPECT_EQ(inkroll::CoinManager::totalCoin, 100);
  EXPECT_EQ(savedTotal(), 100);
  runner.StepSeconds(0.5f);
  inkroll::CoinManager::CoinCount(e, 50);
  EXPECT_EQ(savedTotal(), 150);

  runner.StepSeconds(0.46f);
  EXPECT_EQ(shown(), "0") << "the first count waits for its 1 s mark";
  runner.StepSeconds(0.1f);  // t = 1.06: the first count runs from 0 toward 150
  EXPECT_GT(shownNumber(), 0);
  EXPECT_LT(shownNumber(), 100);
  runner.StepSeconds(0.5f);  // t = 1.56: the second count, from 100, shows over the first
  EXPECT_GE(shownNumber(), 100);
  EXPECT_LT(shownNumber(), 150);
  runner.StepSeconds(1.0f);
  EXPECT_EQ(shown(), "150");
  EXPECT_EQ(flight->runningFlights(), 0u);
}

TEST_F(InMemoryCoinManagerTest, OnlyAGainFliesAndEveryChangeCountsFromTheOldTotal) {
  struct Case {
    int coin;
    std::size_t flights;
    const char* end;
  };
  for (const Case& c : {Case{10, 1, "110"}, Case{0, 0, "100"}, Case{-30, 0, "70"}}) {
    SCOPED_TRACE(c.coin);
    // totalCoin is class-wide and outlives the previous case's scene, so it is cleared before the
    // next wallet loads.
    inkroll::CoinManager::totalCoin = 0;
    LoadWallet(100);
    inkroll::CoinManager::CoinCount(e, c.coin);
    runner.Step();
    EXPECT_EQ(flight->runningFlights(), c.flights);
    runner.StepSeconds(1.5f);  // half way through the count
    // The bounds allow for either direction: for -30 the text has to lie between 70 and 100.
    const long long mid = shownNumber();
    EXPECT_GE(mid, std::min(100, 100 + c.coin));
    EXPECT_LE(mid, std::max(100, 100 + c.coin));
    runner.StepSeconds(1.0f);
    EXPECT_EQ(shown(), c.end);
  }
}

TEST_F(InMemoryCoinManagerTest, WithoutAFlightAGainStillChangesSavesAndCounts) {
  LoadWallet(5, /*withFlight=*/false);
  inkroll::CoinManager::CoinCount(e, 40);
  EXPECT_EQ(savedTotal(), 45);
  runner.StepSeconds(2.1f);
  EXPECT_EQ(shown(), "45");
}

// The title screen kills every tween and loads a map within the count's first second; a
// wallet starting in the new scene reloads the total from the store.
TEST_F(CoinManagerTest, AChangeReachesTheStoreBeforeASceneLoadInTheSameFrame) {
  testing_support::TempDir dir;
  prefs::InstallPrefs(e, dir.path());
  LoadWallet(100);
  AddWalletScene("Map2", true);

  inkroll::CoinManager::CoinCount(e, 25);
  // Kills the pending count, so a save tied to its end would be lost and the new wallet would
  // start from 100.
  tween::Tweens(e)->KillAll();
  Load("Map2");
  // 100 + 25 - 5 = 120: the change works on the total in memory and must also be saved before the
  // new wallet reads the store.
  inkroll::CoinManager::CoinCount(e, -5);  // before the new wallet's first frame
  runner.Step();
  EXPECT_EQ(inkroll::CoinManager::totalCoin, 120);
  EXPECT_EQ(shown(), "120");
  // A second store opened on the same directory shows what reached the disk, not what the first
  // one holds in memory.
  EXPECT_EQ(prefs::PreferenceStore::Open(dir.path())->GetInt("TotalCoin", 0), 120);
}

TEST_F(InMemoryCoinManagerTest, TheTotalStopsAtTheEndsOfItsRange) {
  // INT_MAX - 5 plus 10 would overflow an int, which is undefined for signed numbers. The total
  // stops at INT_MAX instead, that value is saved, and one error is logged.
  for (const auto& [saved, coin, expected] :
       {std::tuple{INT_MAX - 5, 10, INT_MAX}, {INT_MIN + 5, -10, INT_MIN}}) {
    testing_support::LogCapture log;
    LoadWallet(saved);
    inkroll::CoinManager::CoinCountNoAni(e, coin);
    EXPECT_EQ(inkroll::CoinManager::totalCoin, expected);
    EXPECT_EQ(savedTotal(), expected);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
  }
}

TEST_F(InMemoryCoinManagerTest, TheTipIgnoresCallsWhileItRisesAndRisesAgainAfterwards) {
  LoadWallet(0);
  EXPECT_FALSE(tip->activeSelf());
  wallet->ShowTips();
  EXPECT_TRUE(tip->activeSelf());
  runner.StepSeconds(0.5f);
  const float halfway = tip->transform().localPosition().y;
  EXPECT_GT(halfway, 0.0f);
  EXPECT_LT(halfway, inkroll::CoinManager::kTipRiseY);

  wallet->ShowTips();  // ignored: the rise goes on from where it is
  runner.Step();
  EXPECT_GE(tip->transform().localPosition().y, halfway);
  runner.StepSeconds(0.6f);
  EXPECT_FALSE(tip->activeSelf());
  EXPECT_FALSE(wallet->isShowTips);
  EXPECT_FLOAT_EQ(tip->transform().localPosition().y, inkroll::CoinManager::kTipRiseY);

  wallet->ShowTips();  // shown again, rising from its resting place
  EXPECT_TRUE(tip->activeSelf());
  // The finished rise leaves y at kTipRiseY, so a new call has to put it back to 0.
  EXPECT_FLOAT_EQ(tip->transform().localPosition().y, 0.0f);
  runner.StepSeconds(0.5f);
  EXPECT_GT(tip->transform().localPosition().y, 0.0f);
}

TEST_F(InMemoryCoinManagerTest, CoinPositionIsBesideTheCounterInTheWorld) {
  LoadWallet(0);
  // Screen (650, 1820) is 110 and 860 pixels from the centre: (0.55, 4.3) units from (10, 3).
  const engine::Vec3 p = wallet->CoinPosition();
  EXPECT_NEAR(p.x, 10.55f + 1.5f, 1e-3f);
  EXPECT_NEAR(p.y, 7.3f + 0.3f, 1e-3f);
  EXPECT_EQ(p.z, 0.0f);
}

TEST_F(InMemoryCoinManagerTest, AWalletWithoutItsSceneObjectsLogsAndCarriesOn) {
  auto& bare = e.CreateObject("Wallet").AddComponent<inkroll::CoinManager>();
  runner.Step();
  // Opened after the start so that only the calls below count: one error from ShowTips and two
  // from CoinPosition.
  testing_support::LogCapture log;
  bare.ShowTips();
  EXPECT_FALSE(bare.isShowTips);
  const engine::Vec3 p = bare.CoinPosition();  // no counter text and no camera
  EXPECT_EQ(p, inkroll::CoinManager::kCoinPositionOffset);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);
  inkroll::CoinManager::CoinCount(e, 7);
  runner.StepSeconds(2.1f);
  EXPECT_EQ(savedTotal(), 7);
}

}  // namespace
