#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "autoplay/AutoplayBot.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Button.h"
#include "scenes/prefabs/ProjectLayers.h"
#include "screens/RunEndFixture.h"
#include "world/Obstacle.h"

namespace {

using inkroll::GameManager;
using inkroll::PlayerControl;

// The bot plays the first map until it runs into walls put in its way: a death with one
// life, the revive, the protection, a second death and the restart, all through the
// pointer.
class DeathAndRevive : public screens_test::RunEndFixture {
 protected:
  DeathAndRevive() { ads.failEveryLoad = true; }  // the revive ad never loads
  static constexpr float kWallHalfWidth = 0.5f;

  // A tall deadly wall whose left face is at x; no ball gets over or under it.
  engine::GameObject& Wall(float x) {
    engine::GameObject& wall = engine->CreateObject("Wall");
    wall.SetLayer(inkroll::scenes::ProjectLayers::kObstacle);
    wall.transform().SetPosition({x + kWallHalfWidth, 15.0f, 0.0f});
    wall.AddComponent<engine::BoxCollider2D>().SetSize({2.0f * kWallHalfWidth, 60.0f});
    wall.AddComponent<inkroll::Obstacle>().isGround = true;  // no tip to track
    return wall;
  }
  // Lets the bot play frame by frame until `done`; false after `seconds` of frames.
  bool PlayUntil(const std::function<bool()>& done, float seconds) {
    for (float t = 0.0f; t < seconds; t += runner->frameTime()) {
      bot->BeforeFrame();
      runner->Step();
      if (done()) return true;
    }
    return false;
  }
  bool Dead() const { return bot->started() && !GameManager::isStart; }

  std::unique_ptr<inkroll::autoplay::AutoplayBot> bot;  // made once the engine is
};

TEST_F(DeathAndRevive, OneLifeOneReviveThreeSecondsOfRunningProtectionThenTheFailedPanelAndARestart) {
  OpenMap(1);
  bot = std::make_unique<inkroll::autoplay::AutoplayBot>(*engine);
  const float start = Ball().transform().position().x;
  const float wallFace = start + 8.0f;
  Wall(wallFace);
  ASSERT_TRUE(PlayUntil([&] { return Dead(); }, 20.0f)) << "the bot never reached the wall";
  EXPECT_FALSE(Ball().isReborn);

  // A second later, with one life left: the revive offer.
  ASSERT_TRUE(PlayUntil([&] { return Element("RebornPanel").activeSelf(); }, 1.2f));
  EXPECT_FALSE(Element("SettlePanel").activeSelf());
  EXPECT_TRUE(Ball().isReborn);
  SettleWindows();
  Tap(Element("RebornPanel/Win/Confirm"));
  EXPECT_FALSE(Element("RebornPanel").activeSelf());
  EXPECT_EQ(SavedLives(), 0);
  EXPECT_EQ(Hud().lives, 0);
  ASSERT_TRUE(Hud().readyPanel->activeSelf());

  // Time on the start prompt does not wear the protection down.
  runner->StepSeconds(2.0f);
  EXPECT_TRUE(Ball().isReborn);
  EXPECT_FLOAT_EQ(Ball().rebornTime, PlayerControl::kRebornSeconds);

  // The ball is parked just before the wall and runs into it again, protected.
  const float radius = Ball().ballCol->radius();
  float moving = 0.0f;
  float protectedFor = -1.0f;
  bool touchedWhileProtected = false;
  ASSERT_TRUE(PlayUntil(
      [&] {
        if (GameManager::isStart) moving += runner->frameTime();
        if (Ball().isReborn && Ball().transform().position().x + radius >= wallFace - 0.05f)
          touchedWhileProtected = true;
        if (!Ball().isReborn && protectedFor < 0.0f) protectedFor = moving;
        return Dead();
      },
      20.0f));
  EXPECT_TRUE(touchedWhileProtected);
  // Three whole seconds counted in physics steps of running time.
  EXPECT_NEAR(protectedFor, PlayerControl::kRebornSeconds, 0.05f);
  // The run lasted the protection out (to within the rounding of summed frame times). A
  // ball resting on the wall dies in the very step the protection ends, whose frame the
  // sum above does not count, since the run has stopped when it is read.
  EXPECT_GE(moving, PlayerControl::kRebornSeconds - runner->frameTime() - 1e-3f);

  // No life left: the level-failed panel, its ad button waiting for an ad that never loads.
  const int adCount = GameManager::AdCount;
  ASSERT_TRUE(PlayUntil([&] { return Element("SettlePanel/FailPanel").activeInHierarchy(); }, 1.2f));
  EXPECT_FALSE(Element("RebornPanel").activeSelf());
  EXPECT_EQ(GameManager::AdCount, adCount + 1);
  SettleWindows();
  EXPECT_FALSE(Element("SettlePanel/FailPanel/ViewAd").GetComponent<engine::Button>()->interactable());
  EXPECT_TRUE(Element("SettlePanel/FailPanel/ViewAd/FailWait").activeSelf());

  Tap(Element("SettlePanel/FailPanel/Restart"));
  runner->Step();
  EXPECT_EQ(engine->activeSceneName(), "Map1");
  EXPECT_FLOAT_EQ(Run().nowDistance, 0.0f);
  EXPECT_NEAR(Ball().transform().position().x, start, 0.01f);
  EXPECT_TRUE(Hud().readyPanel->activeSelf());
  EXPECT_FALSE(Element("SettlePanel").activeSelf());
  EXPECT_EQ(SavedLives(), 0);
}

}  // namespace
