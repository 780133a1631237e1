#include "world/TurningTip.h"

#include <gtest/gtest.h>

#include <vector>

#include "TrackFixture.h"

namespace world_test {
namespace {

using inkroll::GameManager;
using inkroll::TurningTip;

// A turning obstacle (the fixture's "Spin" with a TurningTip whose picture is "Look"),
// `ahead` units ahead of a ball at x 20.
class TurningTips : public TrackFixture {
 protected:
  TurningTip& Spawn(float ahead) {
    PlaceBall({20.0f, 2.0f, 0.0f});
    engine::GameObject& spin = pool->GetObject(*spawner->rotateObs, &spawner->transform());
    spin.transform().SetPosition({20.0f + ahead, 3.5f, 0.0f});
    TurningTip& warning = spin.AddComponent<TurningTip>();
    warning.look =
        engine::MakeTemplate("Look", [](engine::GameObject& obj) { engine::RectTransform::Of(obj); });
    runner.Step();  // the warning starts: its picture is made and placed
    return warning;
  }
};

TEST_F(TurningTips, APictureAtTheRightEdgeLevelWithItGrowsSteadilyAsTheBallComes) {
  struct Case {
    float d;
    float scale;
  };
  // 0.7 at 29 ahead and beyond, 1.5 at 4: the nearer, the bigger, never smaller again.
  const std::vector<Case> cases{{40.0f, 0.7f}, {29.0f, 0.7f}, {24.0f, 0.86f}, {16.5f, 1.1f}, {4.5f, 1.484f}};
  for (const Case& c : cases) {
    TurningTip& warning = Spawn(c.d);
    engine::Transform* tip = warning.tips.Get();
    ASSERT_NE(tip, nullptr) << "d " << c.d;
    EXPECT_TRUE(warning.isShow) << "d " << c.d;
    EXPECT_TRUE(tip->gameObject().activeInHierarchy()) << "d " << c.d;
    EXPECT_EQ(tip->parent(), tipsPanel);
    EXPECT_NEAR(tip->localScale().x, c.scale, 1e-3f) << "d " << c.d;
    EXPECT_NEAR(tip->localPosition().x, GameManager::CanvasWidth(e) * 0.5f - 50.0f, 1e-3f);
    EXPECT_NEAR(tip->localPosition().y, gm->WorldToUgui(warning.transform().position()).y, 1e-3f);
    // What a player reads back from the size is the distance, within the flat far end.
    if (c.d <= 29.0f) {
      EXPECT_NEAR(TurningTip::DistanceFor(tip->localScale().x), c.d, 1e-3f);
    }
  }
}

TEST_F(TurningTips, ThePictureGoesForGoodWithinFourUnitsAndHidesWhileTheObstacleIsParked) {
  TurningTip& warning = Spawn(10.0f);
  engine::Transform& tip = *warning.tips.Get();
  // Parked (as the culler parks what lies far behind) and woken again.
  warning.gameObject().SetActive(false);
  EXPECT_FALSE(tip.gameObject().activeSelf());
  warning.gameObject().SetActive(true);
  runner.Step();
  EXPECT_TRUE(tip.gameObject().activeSelf());

  PlaceBall({26.0f, 2.0f, 0.0f});  // 4 ahead
  runner.Step();
  EXPECT_FALSE(warning.isShow);
  EXPECT_FALSE(tip.gameObject().activeSelf());
  PlaceBall({0.0f, 2.0f, 0.0f});  // far behind it again: the warning does not come back
  runner.Step(3);
  EXPECT_FALSE(tip.gameObject().activeSelf());
}

TEST_F(TurningTips, OneBeforeTheFlagIsAnnouncedOnePastItsReachOrWithoutATipsPanelIsNot) {
  // The track is 100 long. Unlike an ordinary obstacle, a turning one within the finish's
  // margin of 3 stays in place and deadly, so it is announced up to the flag; one whose
  // centre lies more than 1 past the flag never meets the ball.
  struct Case {
    float x;
    bool announced;
  };
  for (const Case c : {Case{97.5f, true}, Case{100.5f, true}, Case{101.5f, false}}) {
    PlaceBall({80.0f, 2.0f, 0.0f});
    engine::GameObject& spin = pool->GetObject(*spawner->rotateObs, &spawner->transform());
    spin.transform().SetPosition({c.x, 2.0f, 0.0f});
    TurningTip& nearFinish = spin.AddComponent<TurningTip>();
    nearFinish.look =
        engine::MakeTemplate("Look", [](engine::GameObject& obj) { engine::RectTransform::Of(obj); });
    runner.Step();
    ASSERT_NE(nearFinish.tips.Get(), nullptr) << "x " << c.x;
    EXPECT_EQ(nearFinish.tips->gameObject().activeSelf(), c.announced) << "x " << c.x;
    EXPECT_EQ(nearFinish.isShow, c.announced) << "x " << c.x;
  }

  spawner->tipsPanel = nullptr;
  TurningTip& unannounced = Spawn(12.0f);
  EXPECT_EQ(unannounced.tips.Get(), nullptr);
  EXPECT_FALSE(unannounced.isShow);
}

}  // namespace
}  // namespace world_test
