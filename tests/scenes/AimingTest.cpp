#include <gtest/gtest.h>

#include "GameFixture.h"
#include "platform/engine/ui/RectTransform.h"
#include "run/GameManager.h"
#include "run/LineDrawer.h"
#include "run/TrailLine.h"

namespace {

// What a player aims by on a map: the hint from the start touch until a stroke first carries
// the ball, and the mark at the point where the road is being drawn while the finger is down.
class Aiming : public scenes_test::GameFixture {};

TEST_F(Aiming, TheHintShowsUntilAStrokeCarriesTheBallAndTheMarkShowsWhereTheRoadForms) {
  ASSERT_TRUE(runner->LoadScene("Map1"));
  runner->Step();
  engine::GameObject* holder = engine->Find("Canvas/StrokeHint");
  ASSERT_NE(holder, nullptr);
  engine::Transform* hintAt = holder->transform().Find("Hint");
  ASSERT_NE(hintAt, nullptr);
  engine::GameObject* hint = &hintAt->gameObject();
  auto* drawer = inkroll::LineDrawer::Instance(*engine);
  ASSERT_NE(drawer->aimMark.Get(), nullptr);
  engine::GameObject* mark = &drawer->aimMark->gameObject();
  EXPECT_FALSE(hint->activeSelf());  // the start prompt's time
  runner->Tap({540.0f, 700.0f});
  runner->Step(90);  // the ball lands on the grass
  ASSERT_TRUE(inkroll::GameManager::isStart);
  EXPECT_TRUE(hint->activeSelf());
  EXPECT_FALSE(mark->activeSelf());

  // A stroke behind the ball, which it never meets: the hint comes back after it.
  runner->PointerDown({20.0f, 200.0f});
  runner->Step(2);
  EXPECT_FALSE(hint->activeSelf());
  runner->PointerMove({150.0f, 200.0f});
  runner->Step();
  EXPECT_TRUE(mark->activeSelf());
  const engine::Vec2 head = drawer->currentLine->points.back();
  EXPECT_NEAR(mark->transform().position().x, head.x, 1e-4f);
  EXPECT_NEAR(mark->transform().position().y, head.y, 1e-4f);
  runner->PointerUp({150.0f, 200.0f});
  runner->Step(2);
  EXPECT_FALSE(mark->activeSelf());
  EXPECT_TRUE(hint->activeSelf());

  // A stroke where the hand shows: from behind the ball across under it, held. Once it has
  // carried the ball the hint is gone for the rest of the run.
  const engine::GameObject* ball = inkroll::GameManager::Instance(*engine)->player.Get();
  const engine::Vec3 at = ball->transform().position();
  engine::Vec2 from;
  engine::Vec2 to;
  ASSERT_TRUE(drawer->ScreenPointFor({at.x - 1.2f, at.y - 0.45f}, from));
  ASSERT_TRUE(drawer->ScreenPointFor({at.x + 1.4f, at.y - 0.45f}, to));
  runner->PointerDown(from);
  runner->Step();
  for (int i = 1; i <= 10; ++i) {
    runner->PointerMove(from + (to - from) * (static_cast<float>(i) / 10.0f));
    runner->Step();
  }
  runner->Step(60);
  EXPECT_GT(ball->transform().position().x, at.x + 1.0f);
  runner->PointerUp(to);
  runner->Step(2);
  EXPECT_FALSE(hint->activeSelf());
}

// A newcomer's first stroke, pressed well under the hand: its road would lie in the soil,
// where the ball resting on the grass never meets it, and the ball would spin in place.
// The road runs along the grass under the ball instead, and carries it.
TEST_F(Aiming, AStrokeDrawnTooLowRunsAlongTheGrassUnderTheRestingBallAndCarriesIt) {
  ASSERT_TRUE(runner->LoadScene("Map1"));
  runner->Step();
  runner->Tap({540.0f, 700.0f});
  auto* drawer = inkroll::LineDrawer::Instance(*engine);
  const engine::GameObject* ball = inkroll::GameManager::Instance(*engine)->player.Get();
  for (int i = 0; i < 600 && ball->transform().position().y > -0.99f; ++i) runner->Step();
  runner->Step(30);  // the ball has landed on the grass and settled
  const engine::Vec3 at = ball->transform().position();
  ASSERT_NEAR(at.y, -1.0f, 0.02f);
  engine::Vec2 from;
  engine::Vec2 to;
  ASSERT_TRUE(drawer->ScreenPointFor({at.x - 1.2f, at.y - 0.45f}, from));
  ASSERT_TRUE(drawer->ScreenPointFor({at.x + 1.4f, at.y - 0.45f}, to));
  const engine::Vec2 low{0.0f, -150.0f};  // about 0.75 units of finger, 1.7 of road, too low
  runner->PointerDown(from + low);
  runner->Step();
  for (int i = 1; i <= 10; ++i) {
    runner->PointerMove(from + low + (to - from) * (static_cast<float>(i) / 10.0f));
    runner->Step();
  }
  runner->Step(60);
  const inkroll::TrailLine* line = drawer->currentLine.Get();
  ASSERT_NE(line, nullptr);
  for (const engine::Vec2& p : line->points) EXPECT_NEAR(p.y, -1.40f, 1e-3f);
  EXPECT_GT(ball->transform().position().x, at.x + 1.0f);
}

}  // namespace
