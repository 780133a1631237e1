#include <gtest/gtest.h>

#include <string>

#include "GameFixture.h"
#include "ScreenBox.h"
#include "platform/engine/render/Camera.h"
#include "run/GameManager.h"

namespace {

using scenes_test::Box;
using scenes_test::Inside;
using scenes_test::Overlap;
using scenes_test::ScreenBox;
using scenes_test::ScreenSize;

// A window resized while the ball rolls: the run goes on, the HUD is laid out again for the
// new shape (its buttons on the screen and apart), the camera keeps the world's proportions
// (the ball stays round) and a press on a HUD button at its new place works.
class ResizeMidRun : public scenes_test::GameFixture, public ::testing::WithParamInterface<ScreenSize> {};

TEST_P(ResizeMidRun, LaysTheHudOutAgainAndPressesStillLand) {
  ASSERT_TRUE(runner->LoadScene("Map1"));
  runner->Step();
  runner->Tap({540.0f, 700.0f});  // the start prompt
  ASSERT_TRUE(inkroll::GameManager::isStart);
  runner->StepSeconds(1.0f);

  const ScreenSize size = GetParam();
  engine->screen() = {size.width, size.height};
  runner->StepSeconds(0.5f);
  EXPECT_TRUE(inkroll::GameManager::isStart);

  const Box screen{0.0f, 0.0f, static_cast<float>(size.width), static_cast<float>(size.height)};
  engine::GameObject* setup = engine->Find("Canvas/Setup");
  engine::GameObject* back = engine->Find("Canvas/Back");
  ASSERT_NE(setup, nullptr);
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(Inside(ScreenBox(*setup), screen));
  EXPECT_TRUE(Inside(ScreenBox(*back), screen));
  EXPECT_FALSE(Overlap(ScreenBox(*setup), ScreenBox(*back)));

  // One world unit is as many pixels across as up: a round ball stays round.
  const engine::Camera* camera = engine::Camera::main(*engine);
  ASSERT_NE(camera, nullptr);
  const engine::Vec2 view = camera->viewSize();
  EXPECT_NEAR(view.x / view.y, static_cast<float>(size.width) / static_cast<float>(size.height), 1e-3f);

  const Box button = ScreenBox(*setup);
  runner->Tap({(button.left + button.right) * 0.5f, (button.bottom + button.top) * 0.5f});
  runner->Step();
  engine::GameObject* settings = engine->Find("Canvas/SetUpPanel");
  ASSERT_NE(settings, nullptr);
  EXPECT_TRUE(settings->activeSelf()) << "the press missed the settings button";
}

INSTANTIATE_TEST_SUITE_P(Shapes, ResizeMidRun,
                         ::testing::Values(ScreenSize{1280, 720}, ScreenSize{1000, 1000},
                                           ScreenSize{1080, 2340}, ScreenSize{540, 960}),
                         [](const auto& param) {
                           return std::to_string(param.param.width) + "x" +
                                  std::to_string(param.param.height);
                         });

}  // namespace
