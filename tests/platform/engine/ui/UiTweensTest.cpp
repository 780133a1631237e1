/*
 * Steps a headless UI world past or partway through a tween's duration and reads the values back
 * from the components. The tween system has to be installed on the engine before a tween starts,
 * and time moves on when the runner steps.
 */
#include "platform/engine/ui/UiTweens.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/UIImage.h"
#include "platform/tween/TweenSystem.h"

namespace {

TEST(UiTweens, AnchoredPositionsSlideOneAxisAndLeaveTheOtherAlone) {
  ui_test::UiWorld w;
  tween::InstallTweens(w.engine);
  auto& store = w.Element("Store", {-300, 400}, {160, 160}, {0, 0.5f}, {0, 0.5f});
  auto& magnet = w.Element("Magnet", {300, -200}, {160, 160}, {1, 0.5f}, {1, 0.5f});
  auto& panel = w.Element("Panel", {0, -1920}, {800, 600});
  engine::DOAnchorPosX(store, 108, 1.0f);
  engine::DOAnchorPosX(magnet, -300, 1.0f);
  engine::DOAnchorPos(panel, {0, 150}, 1.0f);
  // All three slides last 1 s, so a 1.1 s step runs past their end and the exact comparisons can
  // hold: each slide stops on its target, not near it.
  w.runner.StepSeconds(1.1f);
  EXPECT_EQ(store.anchoredPosition(), (engine::Vec2{108, 400}));
  EXPECT_EQ(magnet.anchoredPosition(), (engine::Vec2{-300, -200}));
  EXPECT_EQ(panel.anchoredPosition(), (engine::Vec2{0, 150}));
  // 108 units from the left edge on screen, whatever the canvas width.
  EXPECT_NEAR(store.ScreenCorners()[0].x, 108.0f - 80.0f, 1e-3f);
}

TEST(UiTweens, FadesDriveTheGroupOrTheGraphicAndStopWithTheirTarget) {
  ui_test::UiWorld w;
  tween::InstallTweens(w.engine);
  auto& panel = w.Element("Panel", {0, 0}, {800, 600});
  auto& group = panel.gameObject().AddComponent<engine::CanvasGroup>();
  auto& image = panel.gameObject().AddComponent<engine::UIImage>();
  group.alpha = 0;
  engine::DOFade(group, 1, 0.5f);
  engine::DOFade(image, 0.25f, 0.5f);
  // Halfway through the 0.5 s fade, so alpha must lie strictly between its start of 0 and its
  // target of 1.
  w.runner.StepSeconds(0.25f);
  EXPECT_GT(group.alpha, 0.0f);
  EXPECT_LT(group.alpha, 1.0f);
  // 0.25 + 0.3 = 0.55 s, past the end of both fades.
  w.runner.StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(group.alpha, 1.0f);
  EXPECT_FLOAT_EQ(image.color.a, 0.25f);

  auto& gone = w.Element("Gone", {0, 0}, {10, 10});
  engine::DOAnchorPosY(gone, 500, 1.0f);
  // The slide has not been stepped yet, so its target goes away before the first update.
  w.engine.Destroy(gone.gameObject());
  w.runner.StepSeconds(1.0f);  // nothing to drive any more, and nothing breaks
  EXPECT_EQ(tween::Tweens(w.engine)->activeCount(), 0u);
}

}  // namespace
