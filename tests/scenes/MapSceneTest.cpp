#include <gtest/gtest.h>

#include <algorithm>

#include "GameFixture.h"
#include "platform/engine/physics/CircleCollider2D.h"
#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/ui/Text.h"
#include "run/Common.h"
#include "run/LineDrawer.h"
#include "run/PlayerControl.h"
#include "screens/UIMain.h"
#include "support/LogCapture.h"

namespace {

class MapScenes : public scenes_test::GameFixture, public ::testing::WithParamInterface<int> {};

TEST_P(MapScenes, OpenWithTheRunSetUpAndThePromptWaiting) {
  const int map = GetParam();
  testing_support::LogCapture logs;
  ASSERT_TRUE(runner->LoadScene("Map" + std::to_string(map)));
  runner->Step(3);
  EXPECT_EQ(engine->activeSceneBuildIndex(), map);
  auto* gm = inkroll::GameManager::Instance(*engine);
  ASSERT_NE(gm->player.Get(), nullptr);
  // A fresh save plays level 1 on whatever map is open.
  EXPECT_EQ(gm->distance, static_cast<float>(inkroll::Common::TotalDistance(engine->activeSceneName(), 1)));
  auto* ui = inkroll::UIMain::Instance(*engine);
  ASSERT_NE(ui->levelText.Get(), nullptr);
  EXPECT_EQ(ui->levelText->text(), "Map Level 1");
  EXPECT_TRUE(ui->readyPanel->activeSelf());
  EXPECT_FALSE(inkroll::GameManager::isStart);
  EXPECT_EQ(logs.Count(engine::LogLevel::Error), 0u) << (logs.lines().empty() ? "" : logs.lines().front());
}

INSTANTIATE_TEST_SUITE_P(AllMaps, MapScenes, ::testing::Range(1, 11));

}  // namespace

namespace {

// The height of the ground art's top edge at every tenth column of the first ground tile:
// the first row that is opaque across 41 pixels, so flowers and tufts on top don't count.
std::vector<float> GroundSurface(engine::Engine& engine) {
  std::vector<float> heights;
  engine::GameObject* ground = engine.Find("LoopControl/Ground0");
  if (ground == nullptr) return heights;
  const auto* renderer = ground->GetComponent<engine::SpriteRenderer>();
  const engine::Image& img = *renderer->sprite->image;
  const float ppu = renderer->sprite->pixelsPerUnit;
  const float bottom = ground->transform().position().y;
  auto solid = [&](int x, int y) {
    for (int dx = -20; dx <= 20; ++dx) {
      const int at = (x + dx + img.width) % img.width;
      if (img.rgba[(static_cast<std::size_t>(y) * img.width + at) * 4 + 3] < 128) return false;
    }
    return true;
  };
  for (int x = 0; x < img.width; x += 10) {
    for (int y = 0; y < img.height; ++y) {
      if (solid(x, y)) {
        heights.push_back(bottom + static_cast<float>(img.height - y) / ppu);
        break;
      }
    }
  }
  return heights;
}

TEST_P(MapScenes, TheGroundMeetsTheBallAtItsLowestHeight) {
  ASSERT_TRUE(runner->LoadScene("Map" + std::to_string(GetParam())));
  runner->Step(2);
  auto* ball = inkroll::GameManager::Instance(*engine)->player.Get();
  const float radius = ball->GetComponent<engine::CircleCollider2D>()->radius();
  const float floor = -1.0f - radius;  // the ball's lowest centre height less its radius
  auto surface = GroundSurface(*engine);
  ASSERT_GE(surface.size(), 10u);
  std::sort(surface.begin(), surface.end());
  // The surface swells a little and carries a few flowers or tufts: most of it is at the floor.
  EXPECT_NEAR(surface[surface.size() / 2], floor, 0.05f);
  EXPECT_NEAR(surface[surface.size() / 10], floor, 0.15f);
  EXPECT_NEAR(surface[surface.size() * 9 / 10], floor, 0.15f);
  // Below the strip the soil goes on, textured to the bottom edge of the widest view: tiles
  // of soil at least 20 units deep, right under the strip.
  engine::GameObject* soil = engine->Find("LoopControl/Soil0");
  ASSERT_NE(soil, nullptr);
  const auto* texture = soil->GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(texture->drawMode, engine::SpriteDrawMode::Tiled);
  EXPECT_GE(texture->worldSize().y, 20.0f);
  EXPECT_NEAR(texture->worldSize().x, 15.4f, 1e-3f);
  const engine::GameObject* strip = engine->Find("LoopControl/Ground0");
  EXPECT_NEAR(soil->transform().position().y, strip->transform().position().y, 1e-4f);
}

}  // namespace
