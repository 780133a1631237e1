#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/engine/render/RenderSystem.h"
#include "scenes/art/ArtLibrary.h"
#include "scenes/art/BallArt.h"
#include "scenes/art/ContactSheet.h"
#include "scenes/prefabs/ProjectLayers.h"
#include "scenes/prefabs/TrackPrefab.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"
#include "world/TrackFixture.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// The track's pieces drawn headless at 1080 x 1920 over map 3's scenery: obstacles ahead
// announced by their tips at the right edge, and the companion following the ball. The
// pictures go to INKROLL_SCREENSHOT_DIR when set (docs/images when refreshing the docs),
// otherwise to a temporary folder.
class TrackScreenshot : public world_test::TrackFixture {
 protected:
  static constexpr Vec3 kBall{0.0f, 2.0f, 0.0f};
  static constexpr int kClearDifference = 60;

  void SetUp() override {
    TrackFixture::SetUp();
    art = &inkroll::art::InstallArt(e);
    const auto parts = inkroll::scenes::TrackTemplates::ForMap(*art, 3);
    spawner->tips = parts.tips;
    spawner->obstacleList = parts.obstacles;
    spawner->rotateObs = parts.rotating;
    spawner->props = parts.companion;
    camera = e.FindWithTag("MainCamera");
    camera->transform().SetPosition({kBall.x + 1.0f, kBall.y + 1.0f, -10.0f});
    Scenery("map3/sky", {0.0f, 4.0f, 6.0f}, "Sky").transform().SetLocalScale({20.0f, 1.0f, 1.0f});
    Scenery("map3/back", {-8.0f, -1.5f, 5.0f}, "Back");
    Scenery("map3/ground", {-8.0f, -3.1f, 4.0f}, "Ground");
    auto& skin = ball->gameObject().AddComponent<engine::SpriteRenderer>();
    skin.sprite = art->Get(inkroll::art::BallArt::SkinName(0));
    skin.sortingLayerName = "Ball";
    gm->distanceText->gameObject().SetActive(false);  // the bare fixture's caption, not part of the HUD
    ProtectBall();
    PlaceBall(kBall);
    runner.Step();
  }
  GameObject& Scenery(const char* sprite, Vec3 at, const char* layer) {
    GameObject& obj = e.CreateObject(sprite);
    obj.transform().SetPosition(at);
    auto& r = obj.AddComponent<engine::SpriteRenderer>();
    r.sprite = art->Get(sprite);
    r.sortingLayerName = layer;
    return obj;
  }
  // One obstacle of kind `kind`, `ahead` units ahead of the ball at `rise` above it.
  inkroll::Obstacle& Obstacle(int kind, float ahead, float rise) {
    GameObject& tip = pool->GetObject(*spawner->tips, tipsPanel);
    GameObject& obj =
        pool->GetObject(*spawner->obstacleList[static_cast<std::size_t>(kind)], &spawner->transform());
    obj.transform().SetPosition({kBall.x + ahead, kBall.y + rise, 0.0f});
    auto& obstacle = *obj.GetComponent<inkroll::Obstacle>();
    obstacle.Init(&tip.transform());
    return obstacle;
  }
  engine::Image Shoot(const char* file) {
    engine::RenderSystem& render = engine::InstallRender(e, nullptr, 1080, 1920);
    inkroll::scenes::ProjectLayers::Configure(e);  // the sorting layers, now that there is a renderer
    render.Render(e);
    engine::Image frame = render.ReadFrame();
    EXPECT_TRUE(testing_support::SaveScreenshot(frame, file, temp.path()));
    return frame;
  }
  // Pixels of the rectangle (rows from the top) that differ clearly between two frames (a
  // redraw may shift edges by a shade).
  static int Changed(const engine::Image& a, const engine::Image& b, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const std::size_t i = (static_cast<std::size_t>(y) * a.width + x) * 4;
        int d = 0;
        for (std::size_t k = 0; k < 3; ++k) d = std::max(d, std::abs(a.rgba[i + k] - b.rgba[i + k]));
        n += d > kClearDifference;
      }
    }
    return n;
  }

  testing_support::TempDir temp;
  inkroll::art::ArtLibrary* art = nullptr;
  GameObject* camera = nullptr;
};

TEST_F(TrackScreenshot, ObstaclesAheadShowTheirTipsAtTheRightEdgeAtTwoScales) {
  const engine::Image before = Shoot("track-empty.png");
  inkroll::Obstacle& near = Obstacle(0, 7.0f, 0.0f);  // scale 1.6
  inkroll::Obstacle& far = Obstacle(2, 24.0f, 4.0f);  // scale 1.8
  Obstacle(1, 11.0f, -2.0f);                          // scale 1.0
  runner.Step();
  EXPECT_NEAR(near.tips->localScale().x, 1.6f, 1e-3f);
  EXPECT_NEAR(far.tips->localScale().x, 1.8f, 1e-3f);
  const engine::Image after = Shoot("obstacle-tips.png");
  // The tips sit 50 canvas units inside the right edge; the obstacles themselves are off screen.
  EXPECT_GT(Changed(before, after, 860, 0, 1080, 1920), 3000);
}

TEST_F(TrackScreenshot, TheCompanionFollowsTheBall) {
  spawner->SpawnProp();
  GameObject& pal = *SpawnedObjects("Friend").front();
  pal.transform().SetPosition(kBall + Vec3{0.3f, 0.0f, 0.0f});
  runner.Step();
  PlaceBall(kBall + Vec3{2.2f, 0.6f, 0.0f});
  runner.StepSeconds(0.2f);  // on its way after the ball
  ASSERT_TRUE(pal.GetComponent<inkroll::Friend>()->isFollow);
  const Vec3 gap = pal.transform().position() - ball->transform().position();
  EXPECT_LT(gap.x, 0.0f) << "it trails the ball";
  Shoot("companion-following.png");
}

}  // namespace
