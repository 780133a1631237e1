/*
 * Checks the coin burst of a gift from the call that starts it to the payment into the wallet. A
 * burst spreads its coins around the gift, lets them hang, then flies them to the counter, and the
 * wallet grows only on arrival. The tests step the engine by fixed frame times and look at the
 * coins and the total between the stages. They also cover overlapping and cancelled bursts, stages
 * shorter than a frame, and scenes that lack a map number or a coin template.
 */
#include "economy/BlastCoinCollect.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "EconomyFixture.h"
#include "economy/CoinManager.h"
#include "support/LogCapture.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// Map scenes holding only the burst and the wallet, with stage lengths that fall on whole
// frames.
class BlastCoinCollectTest : public economy_test::InMemoryEconomyFixture {
 protected:
  // Registers the scenes without loading them; the builder runs on each load and points burst at
  // that scene's effect. Map1 and Map10 carry a number in their names, Garden does not.
  void SetUp() override {
    InMemoryEconomyFixture::SetUp();
    for (const char* name : {"Map1", "Map10", "Garden"}) {
      AddScene(name, [this](engine::Engine& en) {
        auto& b = en.CreateObject("BlastCoinCollect").AddComponent<inkroll::BlastCoinCollect>();
        b.range = 1.0f;
        b.timeToBoom = 0.2f;
        b.timeToStop = 0.2f;
        b.timeToCollect = 0.4f;
        b.coin = engine::MakeTemplate("BurstCoin", [](GameObject&) {});
        burst = &b;
        en.CreateObject("Wallet").AddComponent<inkroll::CoinManager>();
      });
    }
  }
  void LoadMap(const std::string& name) {
    Load(name);
    runner.Step();  // the effect starts and reads its map number
  }
  // Coins of the running burst, in their holder.
  std::vector<engine::Transform*> coins() const {
    // The effect's holder is that of the latest burst, so with two in the air this shows the coins
    // of the second only.
    engine::Transform* holder = burst->parentOfCurrency.Get();
    return holder == nullptr ? std::vector<engine::Transform*>{} : holder->children();
  }
  // Returns the gain rather than the total, so it can be called repeatedly in one scene. The 1.5
  // seconds outlast the three stages of 0.2 + 0.2 + 0.4 = 0.8 seconds. The 99 passed in does not
  // set the payment, as the ranges expected by the callers show.
  int Take() {
    const int before = inkroll::CoinManager::totalCoin;
    burst->BoombToCollectCurrency(99, from, to);
    runner.StepSeconds(1.5f);
    return inkroll::CoinManager::totalCoin - before;
  }

  engine::Ref<inkroll::BlastCoinCollect> burst;
  const Vec3 from{5, 2, 0};
  const Vec3 to{9, 8, 0};
};

TEST_F(BlastCoinCollectTest, AGiftPaysByTheMapNumber) {
  struct Case {
    const char* scene;
    int low;
    int high;
  };
  // The range runs from the map number to four above it: 1 to 5 on map 1, 10 to 14 on map 10.
  for (const Case& c : {Case{"Map1", 1, 5}, Case{"Map10", 10, 14}}) {
    SCOPED_TRACE(c.scene);
    LoadMap(c.scene);
    std::set<int> paid;
    // Seeding before each gift makes the draws repeatable. Forty of them must hit all five
    // amounts, and comparing whole sets also catches an amount outside the range.
    for (std::uint32_t seed = 0; seed < 40; ++seed) {
      e.random().Seed(seed);
      paid.insert(Take());
    }
    std::set<int> all;
    for (int n = c.low; n <= c.high; ++n) all.insert(n);
    EXPECT_EQ(paid, all);
  }
}

TEST_F(BlastCoinCollectTest, CoinsBurstHangThenFlyToTheCounterAndArePaidOnArrival) {
  LoadMap("Map1");
  burst->BoombToCollectCurrency(0, from, to);
  EXPECT_TRUE(burst->isPlaying());
  EXPECT_EQ(burst->startPos, from);
  ASSERT_EQ(static_cast<int>(coins().size()), burst->coinCount);
  runner.StepSeconds(0.3f);  // the burst is over: every coin stands within range of the gift
  std::vector<Vec3> hanging;
  for (engine::Transform* c : coins()) {
    EXPECT_LE(Vec3::Distance(c->position(), from), 1.0f + 1e-4f);
    hanging.push_back(c->position());
  }
  // Still inside the pause, which lasts until about 0.4 seconds, so the positions must match
  // exactly.
  runner.Step(3);
  for (std::size_t i = 0; i < hanging.size(); ++i) EXPECT_EQ(coins()[i]->position(), hanging[i]);

  // Brings the clock to about 0.76 seconds, just short of the 0.8 at which the coins land; the 0.2
  // seconds further down carry it past that.
  runner.StepSeconds(0.4f);  // in flight: on the way, not yet paid
  EXPECT_EQ(inkroll::CoinManager::totalCoin, 0);
  // A coin starts at most 1 below the gift and the counter lies higher, so no coin may drop under
  // this bound on its way.
  for (engine::Transform* c : coins()) EXPECT_GT(c->position().y, from.y - 1.0f);
  runner.StepSeconds(0.2f);
  EXPECT_EQ(inkroll::CoinManager::totalCoin, burst->coinCount);
  EXPECT_FALSE(burst->isPlaying());
  EXPECT_TRUE(coins().empty());
}

TEST_F(BlastCoinCollectTest, AGiftTakenWhileAnotherGiftsCoinsFlyPaysItsOwnCoins) {
  LoadMap("Map10");
  burst->BoombToCollectCurrency(0, from, to);
  const int first = burst->coinCount;
  runner.StepSeconds(0.5f);  // the first burst's coins are about to fly
  const Vec3 second{50, 2, 0};
  burst->BoombToCollectCurrency(0, second, to);
  const int secondCount = burst->coinCount;
  EXPECT_EQ(burst->startPos, second);
  EXPECT_EQ(burst->transform().childCount(), 2u) << "one holder per burst";
  EXPECT_EQ(static_cast<int>(coins().size()), secondCount);
  // One second after the first gift and half a second after the second: the first was due at 0.8
  // seconds, the second is due at 0.5 + 0.8 = 1.3.
  runner.StepSeconds(0.5f);
  EXPECT_EQ(inkroll::CoinManager::totalCoin, first) << "the first pays on its own arrival";
  EXPECT_TRUE(burst->isPlaying()) << "the second still flies";
  runner.StepSeconds(1.0f);
  EXPECT_EQ(inkroll::CoinManager::totalCoin, first + secondCount);
  EXPECT_FALSE(burst->isPlaying());
  EXPECT_EQ(burst->transform().childCount(), 0u);
}

TEST_F(BlastCoinCollectTest, BurstsCutShortPayNothingAndTheirCoinsVanishAtOnce) {
  LoadMap("Map1");
  burst->BoombToCollectCurrency(0, from, to);
  runner.StepSeconds(0.5f);
  // Kept before the second call, because parentOfCurrency then moves on to the new burst's holder.
  engine::Ref<GameObject> older = &burst->parentOfCurrency->gameObject();
  burst->BoombToCollectCurrency(0, {50, 2, 0}, to);
  engine::Ref<GameObject> newer = &burst->parentOfCurrency->gameObject();
  burst->StopAni();
  EXPECT_FALSE(burst->isPlaying());
  // The holders are switched off in the call itself, which hides the coins at once; the references
  // turn empty only after more frames, when the objects are destroyed.
  EXPECT_FALSE(older->activeSelf());
  EXPECT_FALSE(newer->activeSelf());
  runner.StepSeconds(1.0f);
  EXPECT_FALSE(older);
  EXPECT_FALSE(newer);
  EXPECT_EQ(inkroll::CoinManager::totalCoin, 0);
  EXPECT_GT(Take(), 0) << "the next gift bursts again";
}

TEST_F(BlastCoinCollectTest, AFrameLongerThanAStageEndsItInOneStep) {
  engine::HeadlessRunner slow(e, 0.3f);  // longer than the burst, the pause and the flight
  LoadMap("Map1");
  // The fixture's 0.4 seconds would outlast a frame of 0.3, so the flight is shortened to fit into
  // one step.
  burst->timeToCollect = 0.25f;
  // The call below already takes the burst's first step, so a long frame has to run first for that
  // step to be 0.3 seconds long.
  slow.Step();
  burst->BoombToCollectCurrency(0, from, to);  // the first step already ends the burst
  std::vector<Vec3> burst_end;
  for (engine::Transform* c : coins()) burst_end.push_back(c->position());
  ASSERT_FALSE(burst_end.empty());
  EXPECT_NE(burst_end.front(), from);
  slow.Step();  // the pause begins; nothing moves
  for (std::size_t i = 0; i < burst_end.size(); ++i) EXPECT_EQ(coins()[i]->position(), burst_end[i]);
  slow.Step();  // the pause ends and one step of flight reaches the counter
  EXPECT_EQ(inkroll::CoinManager::totalCoin, burst->coinCount);
  EXPECT_FALSE(burst->isPlaying());
}

TEST_F(BlastCoinCollectTest, StagesOfNoLengthStillPay) {
  LoadMap("Map1");
  burst->timeToBoom = burst->timeToStop = burst->timeToCollect = 0.0f;
  burst->BoombToCollectCurrency(0, from, to);
  // With all three lengths at zero, two frames must be enough to go through the stages and pay.
  runner.Step(2);
  EXPECT_EQ(inkroll::CoinManager::totalCoin, burst->coinCount);
  EXPECT_FALSE(burst->isPlaying());
}

TEST_F(BlastCoinCollectTest, ASceneWithoutAMapNumberOrACoinTemplateStillPays) {
  // Capturing starts before the scene loads, since the map number is read there and its error
  // counts towards the two expected below.
  testing_support::LogCapture log;
  LoadMap("Garden");
  EXPECT_EQ(burst->sceneNo, inkroll::BlastCoinCollect::kFallbackSceneNo);
  burst->coin = nullptr;
  // Without a template there are no coins to fly, yet the gift still pays, in the same 1 to 5
  // range as map 1.
  const int paid = Take();
  EXPECT_GE(paid, 1);
  EXPECT_LE(paid, 5);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
}

}  // namespace
