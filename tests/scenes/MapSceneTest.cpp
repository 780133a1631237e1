#include <gtest/gtest.h>

#include "GameFixture.h"
#include "platform/engine/physics/Rigidbody2D.h"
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
