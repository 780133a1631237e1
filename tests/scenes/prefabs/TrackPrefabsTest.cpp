/*
 * Makes the track's prefabs from their templates and checks them inside the world fixture, with
 * its ball, pool and spawner. The first test looks at the parts of all ten maps as they are made;
 * the next ones run frames to see the rotating obstacle turn, kill and rest when far away, and a
 * companion count as a single pickup. The last builds a whole track inside a scene and checks how
 * its pieces are connected.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/physics/CircleCollider2D.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/ui/UIImage.h"
#include "scenes/art/ArtLibrary.h"
#include "scenes/prefabs/ObstaclePrefabs.h"
#include "scenes/prefabs/PickupPrefabs.h"
#include "scenes/prefabs/ProjectLayers.h"
#include "scenes/prefabs/TrackPrefab.h"
#include "support/LogCapture.h"
#include "world/Rotator.h"
#include "world/TrackFixture.h"

namespace {

using inkroll::Obstacle;
using inkroll::scenes::ProjectLayers;
using inkroll::scenes::TrackTemplates;

class TrackPrefabs : public world_test::TrackFixture {
 protected:
  void SetUp() override {
    TrackFixture::SetUp();
    // The templates take their pictures from this library, so it is installed before a test makes
    // one.
    art = &inkroll::art::InstallArt(e);
  }
  // Instantiates a template directly, without the pool; the companion test takes its object from
  // the pool instead.
  engine::GameObject& Make(const engine::TemplateRef& recipe) { return e.Instantiate(*recipe); }

  inkroll::art::ArtLibrary* art = nullptr;
};

TEST_F(TrackPrefabs, EveryMapHasSeveralDeadlyKindsATurningObstacleTipGiftAndCompanion) {
  testing_support::LogCapture log;  // an unknown picture name would log
  for (int map = 1; map <= 10; ++map) {
    const TrackTemplates parts = TrackTemplates::ForMap(*art, map);
    ASSERT_GE(parts.obstacles.size(), 3u) << "map " << map;
    for (const engine::TemplateRef& kind : parts.obstacles) {
      engine::GameObject& obj = Make(kind);
      const Obstacle* obstacle = obj.GetComponent<Obstacle>();
      // Asserted rather than expected, because the next line dereferences it.
      ASSERT_NE(obstacle, nullptr) << kind->name;
      EXPECT_FALSE(obstacle->isGround) << kind->name << " tracks a tip";
      EXPECT_NE(obj.GetComponent<engine::Collider2D>(), nullptr) << kind->name;
      EXPECT_EQ(obj.layer(), ProjectLayers::kObstacle);
      EXPECT_NE(obj.GetComponent<engine::SpriteRenderer>()->sprite, nullptr);
    }
    engine::GameObject& rotating = Make(parts.rotating);
    ASSERT_NE(rotating.GetComponent<Obstacle>(), nullptr);
    EXPECT_TRUE(rotating.GetComponent<Obstacle>()->isGround) << "no tip for the rotating obstacle";
    EXPECT_NE(rotating.GetComponent<inkroll::Rotator>(), nullptr);

    engine::GameObject& gift = Make(parts.gift);
    EXPECT_TRUE(gift.CompareTag("Props"));
    EXPECT_TRUE(gift.GetComponent<engine::Collider2D>()->isTrigger());
    EXPECT_NE(gift.GetComponent<inkroll::Gift>(), nullptr);
    engine::GameObject& pal = Make(parts.companion);
    const inkroll::Friend& companion = *pal.GetComponent<inkroll::Friend>();
    EXPECT_TRUE(pal.CompareTag("Props"));
    // The companion has two different pictures and must start with the gift one.
    EXPECT_NE(companion.gift, companion.fly);
    EXPECT_EQ(companion.spriteRenderer->sprite, companion.gift);
    EXPECT_NE(Make(parts.tips).GetComponent<engine::UIImage>(), nullptr);
  }
  // The message is evaluated only when the check fails, so front() is read only if there is a
  // line.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

TEST_F(TrackPrefabs, TheRotatingObstacleTurnsAndItsOwnColliderKills) {
  for (int map : {1, 2}) {
    // The kill at the end of map 1's round leaves the ball at scale zero, so both the scale and
    // the body are restored before map 2.
    ball->transform().SetLocalScale(engine::Vec3::One());
    body->SetSimulated(true);  // a death switches the body off
    engine::GameObject& spinner = Make(inkroll::scenes::RotatingObstacle(*art, map));
    spinner.transform().SetPosition({10.0f * static_cast<float>(map), 0.0f, 0.0f});
    // Five units above the spinner, the ball stays clear of it while the turn is measured; 0.2
    // units, further down, puts it on the collider.
    PlaceBall({10.0f * static_cast<float>(map), 5.0f, 0.0f});
    runner.Step();
    const float before = spinner.transform().rotation();
    runner.StepSeconds(0.5f);
    EXPECT_GT(std::abs(spinner.transform().rotation() - before), 20.0f) << "map " << map;
    PlaceBall({10.0f * static_cast<float>(map), 0.2f, 0.0f});
    runner.Step(2);
    // A scale of zero is how the ball's death shows.
    EXPECT_EQ(ball->transform().localScale().x, 0.0f) << "map " << map;
  }
}

TEST_F(TrackPrefabs, AFarRotatingObstacleSkipsItsTurnAndShowsTheSameAngleWhenTheBallReturns) {
  engine::GameObject& near = Make(inkroll::scenes::RotatingObstacle(*art, 1));
  engine::GameObject& far = Make(inkroll::scenes::RotatingObstacle(*art, 1));
  near.transform().SetPosition({10.0f, 8.0f, 0.0f});
  // The ball stays at x = 10, so this one is 20 units beyond the reach at which a rotator still
  // turns.
  far.transform().SetPosition({10.0f + inkroll::Rotator::kReach + 20.0f, 8.0f, 0.0f});
  PlaceBall({10.0f, 2.0f, 0.0f});
  runner.Step();
  const float parked = far.transform().rotation();
  runner.StepSeconds(1.0f);
  EXPECT_EQ(far.transform().rotation(), parked);
  // Brings both spinners beside the ball. One frame must be enough for the parked one to show the
  // angle of the other, although it stood still for a second.
  near.transform().SetPosition(far.transform().position() + engine::Vec3{0.5f, 0.0f, 0.0f});
  PlaceBall(far.transform().position());
  runner.Step();
  EXPECT_NEAR(std::fmod(far.transform().rotation() - near.transform().rotation() + 720.0f, 360.0f), 0.0f,
              0.5f);
}

TEST_F(TrackPrefabs, AFollowingCompanionStaysOutOfTheMagnetsReachSoOnePickupCountsOnce) {
  auto* reach = static_cast<engine::CircleCollider2D*>(ball->ballCol.Get());
  // Widens the magnet by ten levels, the hardest case for a companion that has to stay outside it.
  reach->SetRadius(reach->radius() + 10 * inkroll::PlayerControl::kMagnetRadiusPerLevel);  // the top upgrade
  engine::GameObject& pal = pool->GetObject(*inkroll::scenes::CompanionTemplate(*art), &spawner->transform());
  pal.transform().SetPosition({10.0f, 2.0f, 0.0f});
  PlaceBall({10.0f, 2.0f, 0.0f});
  runner.Step();
  // The companion was placed right on the ball, so the first frame collects it. This 1 is the
  // count that must not grow.
  ASSERT_EQ(gm->collectProps, 1);
  // The ball runs off, stops dead, runs again: the companion lags behind and catches up.
  float x = 10.0f;
  for (float speed : {0.3f, 0.0f, 0.15f, 0.0f}) {
    for (int i = 0; i < 40; ++i) {
      // Each speed lasts 40 frames: 0.3 moves the ball 12 units and 0.15 another 6, with a full
      // stop after each run, so it ends at x = 28.
      x += speed;
      PlaceBall({x, 2.0f, 0.0f});
      runner.Step();
    }
  }
  // A companion picked up again while catching up would make this 2.
  EXPECT_EQ(gm->collectProps, 1);
}

TEST_F(TrackPrefabs, BuildTrackWiresThePoolSpawnerAndLoop) {
  // The checks inside this builder run while the scene is being loaded, when the objects returned
  // by BuildTrack are at hand.
  e.scenes().Register({"Map4", 4, [this](engine::Engine& en) {
                         engine::GameObject& loopRoot = en.CreateObject("LoopControl");
                         engine::GameObject& panel = en.CreateObject("TipsPanel");
                         auto objects = inkroll::scenes::BuildTrack(en, TrackTemplates::ForMap(*art, 4),
                                                                    panel.transform(), loopRoot);
                         // The loop must sit on the object passed in, not on one of its own.
                         EXPECT_EQ(&objects.loop.gameObject(), &loopRoot);
                         EXPECT_EQ(objects.spawner.tipsPanel.Get(), &panel.transform());
                         EXPECT_EQ(objects.spawner.obstacleList.size(), 3u);
                         EXPECT_NE(objects.spawner.props, nullptr);
                       }});
  ASSERT_TRUE(runner.LoadScene("Map4"));
  // The group size is read after a frame has run in the new scene.
  runner.Step();
  EXPECT_EQ(inkroll::ObstacleManager::Instance(e)->obsCount, 3) << "the map's group size";
  EXPECT_NE(inkroll::Pool::Instance(e), nullptr);
}

}  // namespace
