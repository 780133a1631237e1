#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "GameFixture.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/RectTransform.h"
#include "run/GameManager.h"

namespace {

// The HUD's top bar is opaque and covers the top of the view: the camera frames the ball
// down the part of the screen below it, so what comes from above the ball is in sight.
class BallUnderTheBar : public scenes_test::GameFixture {};

TEST_F(BallUnderTheBar, TheBallSitsTwentyPercentDownTheViewBelowTheBarWithRoomAboveIt) {
  struct Case {
    int width;
    int height;
  };
  for (const Case c : std::vector<Case>{{1080, 1920}, {1080, 2340}, {1536, 2048}}) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    engine->screen() = {c.width, c.height};
    ASSERT_TRUE(runner->LoadScene("Map1"));
    runner->Step(60);  // the framing settles on the waiting ball
    const engine::GameObject* bar = engine->Find("Canvas/TopBar");
    ASSERT_NE(bar, nullptr);
    float barBottom = static_cast<float>(c.height);
    for (const engine::Vec2& corner :
         engine::RectTransform::Of(const_cast<engine::GameObject&>(*bar)).ScreenCorners())
      barBottom = std::min(barBottom, corner.y);
    const float h = static_cast<float>(c.height);
    const float barShare = 1.0f - barBottom / h;
    EXPECT_NEAR(barShare, 300.0f / 1920.0f, 2e-3f);

    const engine::Camera* camera = engine::Camera::main(*engine);
    const engine::GameObject* ball = inkroll::GameManager::Instance(*engine)->player.Get();
    const engine::Vec3 at = camera->WorldToScreenPoint(ball->transform().position());
    const float fromTop = 1.0f - at.y / h;
    EXPECT_NEAR(fromTop, barShare + 0.2f * (1.0f - barShare), 2e-3f);
    // World units in sight between the ball's centre and the bar: 1.6 at the smallest lens.
    const float unitsPerPixel = 2.0f * camera->orthographicSize / h;
    EXPECT_GE((barBottom - at.y) * unitsPerPixel, 1.5f);
  }
}

}  // namespace
