#include "economy/CoinAnimation.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "EconomyFixture.h"
#include "platform/engine/audio/GameAssets.h"
#include "platform/engine/audio/InstallAudio.h"
#include "presentation/BackManager.h"
#include "support/LogCapture.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// A flight on a plain object whose coin template counts the coins it makes. With a rate of
// 0 a wave leaves every frame; a flight of 1000 pixels at a speed of 1000 takes each coin
// 50 frames, so no coin lands before the last wave of a 20-wave flight has left.
class CoinAnimationTest : public economy_test::InMemoryEconomyFixture {
 protected:
  void SetUp() override {
    InMemoryEconomyFixture::SetUp();
    GameObject& obj = e.CreateObject("CoinAnimation");
    anim = &obj.AddComponent<inkroll::CoinAnimation>();
    anim->coinTemplates = {engine::MakeTemplate("Coin", [this](GameObject&) { ++made; })};
    anim->mRate = 0.0f;
    anim->mMoveSpeed = 1000.0f;
    runner.Step();  // it starts and becomes the Instance
  }
  std::size_t flyingCoins() const { return anim->transform().childCount(); }

  inkroll::CoinAnimation* anim = nullptr;
  int made = 0;
  const Vec3 source{0, 0, 0};
  const Vec3 target{600, 800, 0};  // 1000 pixels away
};

TEST_F(CoinAnimationTest, WavesSwellToTheMiddleThenEbbAndEveryCoinLands) {
  struct Case {
    int count;
    std::vector<int> waves;
  };
  const std::vector<int> twenty{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
  for (const Case& c : {Case{1, {1}}, Case{5, {1, 2, 3, 2, 1}}, Case{10, {1, 2, 3, 4, 5, 6, 5, 4, 3, 2}},
                        Case{20, twenty}, Case{0, {1}}, Case{-3, {1}}, Case{25, twenty}}) {
    SCOPED_TRACE(c.count);
    made = 0;
    std::vector<int> waves;
    EXPECT_FLOAT_EQ(inkroll::CoinAnimation::Play(0, source, target, c.count), 1.0f);
    waves.push_back(made);  // the first wave leaves in the call
    while (waves.size() < c.waves.size() + 2) {
      const int before = made;
      runner.Step();
      waves.push_back(made - before);
    }
    EXPECT_EQ(waves, [&] {
      std::vector<int> expected = c.waves;
      expected.insert(expected.end(), {0, 0});
      return expected;
    }());
    const int total = std::accumulate(c.waves.begin(), c.waves.end(), 0);
    EXPECT_EQ(static_cast<int>(flyingCoins()), total);
    runner.StepSeconds(1.2f);
    EXPECT_EQ(made, total);
    EXPECT_EQ(flyingCoins(), 0u) << "each coin is destroyed on arrival";
    EXPECT_EQ(anim->runningFlights(), 0u);
  }
}

TEST_F(CoinAnimationTest, CoinsLeaveFromAScatterAroundTheSourceAndEndOnTheTarget) {
  anim->startRangeOffect = 30.0f;
  inkroll::CoinAnimation::Play(0, {500, 500, 0}, {500, 1500, 0}, 10);
  runner.Step();
  for (engine::Transform* coin : anim->transform().children()) {
    const Vec3 p = coin->position();
    EXPECT_LE(std::abs(p.x - 500.0f), 30.0f);
    EXPECT_LE(p.y - 500.0f, 30.0f + 1000.0f * 0.1f);  // a frame or two of progress at most
  }
  // Just before a coin lands it is on the line to the target, past nine tenths of the way.
  float highest = 0.0f;
  while (flyingCoins() > 0) {
    for (engine::Transform* coin : anim->transform().children())
      highest = std::max(highest, coin->position().y);
    runner.Step();
  }
  EXPECT_GT(highest, 1400.0f);
  EXPECT_LE(highest, 1500.0f + 30.0f);
}

TEST_F(CoinAnimationTest, WavesAreSpacedByTheRate) {
  anim->mRate = 0.05f;  // 2.5 frames: a wave every fourth frame, the timer counting down between
  inkroll::CoinAnimation::Play(0, source, target, 3);
  std::vector<int> made_by_frame{made};
  for (int i = 0; i < 9; ++i) {
    runner.Step();
    made_by_frame.push_back(made);
  }
  EXPECT_EQ(made_by_frame, (std::vector<int>{1, 1, 1, 1, 3, 3, 3, 3, 4, 4}));
}

TEST_F(CoinAnimationTest, TwoGainsInQuickSuccessionFlyIndependently) {
  inkroll::CoinAnimation::Play(0, source, target, 5);
  runner.Step(2);
  inkroll::CoinAnimation::Play(0, source, {0, 2000, 0}, 5);
  EXPECT_EQ(anim->runningFlights(), 2u);
  runner.StepSeconds(0.95f);
  EXPECT_EQ(anim->runningFlights(), 1u) << "the shorter flight ends first";
  runner.StepSeconds(0.5f);
  EXPECT_EQ(anim->runningFlights(), 0u);
  EXPECT_EQ(made, 18);
}

TEST_F(CoinAnimationTest, EachLandingTicksTheSoundOfItsType) {
  engine::AudioSystem& audio =
      engine::InstallAudio(e, {testing_support::GameAssetsDir(), {}}, engine::AudioOutput::Silent);
  e.CreateObject("BackManager").AddComponent<inkroll::BackManager>();
  anim->coinTemplates.push_back(anim->coinTemplates.front());  // type 1, a pile of money
  runner.Step();  // the music service starts with the sound switch on
  inkroll::CoinAnimation::Play(0, source, target, 1);
  inkroll::CoinAnimation::Play(1, source, target, 1);
  runner.StepSeconds(1.2f);
  std::vector<std::pair<std::string, float>> landed;
  for (const engine::OneShotRecord& shot : audio.oneShotHistory())
    landed.emplace_back(shot.clip, shot.volume);
  EXPECT_EQ(landed,
            (std::vector<std::pair<std::string, float>>{{"CollectCoin", 0.1f}, {"CollectMoney", 0.8f}}));
}

TEST_F(CoinAnimationTest, AFlightWithoutItsComponentOrTemplateIsSkipped) {
  testing_support::LogCapture log;
  EXPECT_FLOAT_EQ(anim->BeginAnimation(1, source, target, 5), 1.0f);
  EXPECT_EQ(anim->runningFlights(), 0u);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);

  e.Destroy(anim->gameObject());
  runner.Step();
  EXPECT_EQ(inkroll::CoinAnimation::Instance.Get(), nullptr);
  EXPECT_FLOAT_EQ(inkroll::CoinAnimation::Play(0, source, target, 5), 0.0f);
  EXPECT_EQ(made, 0);
}

}  // namespace
