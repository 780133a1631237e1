/*
 * Drives a button with simulated pointer input and counts the clicks its listeners receive. A test
 * builds its own world, queues pointer events on the runner and steps frames so the UI handles
 * them. The cases vary where the press and release land, what lies above the button, and whether
 * it is active and interactable.
 */
#include "platform/engine/ui/Button.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIImage.h"

namespace {

using engine::Vec2;

// A 200 x 100 button in the middle of a 1080 x 1920 screen, with a label, counting clicks.
struct ButtonWorld : ui_test::UiWorld {
  engine::Button* button = nullptr;
  int clicks = 0;
  static constexpr Vec2 kCentre{540, 960};
  // 340 above the centre, while the button reaches 50 up and down.
  static constexpr Vec2 kOutside{540, 1300};

  ButtonWorld() {
    auto& rt = Element("Start", {0, 0}, {200, 100});
    rt.gameObject().AddComponent<engine::UIImage>();
    button = &rt.gameObject().AddComponent<engine::Button>();
    // The listener keeps a pointer to this world, so the world must not be copied or moved while
    // the button can still click.
    button->onClick.AddListener([this] { ++clicks; });
    // The label covers the whole button, so presses land on a child and must still count for its
    // parent.
    auto& label = Element("Label", {0, 0}, {200, 100}, {0.5f, 0.5f}, {0.5f, 0.5f}, &rt.gameObject());
    label.gameObject().AddComponent<engine::Text>().SetText("Start");
    runner.Step();
  }
};

TEST(Button, APressAndReleaseOverItClicksOnce) {
  ButtonWorld w;
  w.runner.PointerDown(ButtonWorld::kCentre);
  w.runner.Step();
  EXPECT_EQ(w.clicks, 0);  // nothing on the press itself
  EXPECT_TRUE(w.button->isPressed());
  w.runner.Step(3);                                         // held
  w.runner.PointerUp(ButtonWorld::kCentre + Vec2{60, 30});  // on the label, still the button
  w.runner.Step(5);
  EXPECT_EQ(w.clicks, 1);
  EXPECT_FALSE(w.button->isPressed());
}

TEST(Button, NoClickWhenNotInteractableOrUnderANonInteractableGroup) {
  ButtonWorld w;
  w.button->SetInteractable(false);
  w.runner.Tap(ButtonWorld::kCentre);
  EXPECT_EQ(w.clicks, 0);

  w.button->SetInteractable(true);
  // The button's own flag is on again here; the group on the canvas above it is what blocks the
  // tap and makes IsInteractable false.
  w.canvas->AddComponent<engine::CanvasGroup>().interactable = false;
  w.runner.Tap(ButtonWorld::kCentre);
  EXPECT_EQ(w.clicks, 0);
  EXPECT_FALSE(w.button->IsInteractable());
}

struct Gesture {
  const char* name;
  Vec2 down;
  Vec2 up;
};

TEST(Button, GesturesThatAreNotClicks) {
  const Gesture gestures[] = {
      {"press off, release over", ButtonWorld::kOutside, ButtonWorld::kCentre},
      {"press over, slide off, release", ButtonWorld::kCentre, ButtonWorld::kOutside},
  };
  for (const Gesture& g : gestures) {
    // A new world per gesture starts with no clicks and no held pointer.
    ButtonWorld w;
    w.runner.PointerDown(g.down);
    w.runner.Step();
    w.runner.PointerMove(g.up);
    w.runner.Step();
    // This holds for both gestures: one never pressed the button, the other has slid off it.
    EXPECT_FALSE(w.button->isPressed()) << g.name;
    w.runner.PointerUp(g.up);
    w.runner.Step();
    EXPECT_EQ(w.clicks, 0) << g.name;
  }
}

TEST(Button, APanelOnTopTakesThePressUnlessItLetsPressesThrough) {
  ButtonWorld w;
  auto& panel = w.Element("Panel", {0, 0}, {1080, 1920}, {0, 0}, {1, 1});
  // The anchors span the parent, so a zero size delta makes the panel exactly as large as its
  // parent.
  panel.SetSizeDelta({0, 0});
  panel.gameObject().AddComponent<engine::UIImage>().color = engine::Color{0, 0, 0, 0.5f};
  w.runner.Tap(ButtonWorld::kCentre);
  EXPECT_EQ(w.clicks, 0);
  EXPECT_TRUE(w.ui->IsPointerOverUi(w.engine));

  panel.gameObject().AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
  w.runner.Tap(ButtonWorld::kCentre);
  EXPECT_EQ(w.clicks, 1);
}

TEST(Button, ClicksWorkWhileTimeIsStoppedAndAPressAndReleaseInOneFrameCounts) {
  ButtonWorld w;
  w.engine.time().SetTimeScale(0);
  w.runner.PointerDown(ButtonWorld::kCentre);
  // Press and release are both queued before the single step, so the frame sees them together.
  w.runner.PointerUp(ButtonWorld::kCentre);
  w.runner.Step();
  EXPECT_EQ(w.clicks, 1);
}

TEST(Button, AnInactiveButtonIsNeitherHitNorClicked) {
  ButtonWorld w;
  w.button->gameObject().SetActive(false);
  w.runner.Tap(ButtonWorld::kCentre);
  EXPECT_EQ(w.clicks, 0);
  EXPECT_FALSE(w.ui->IsPointerOverUi(w.engine));
}

TEST(Button, AListenerMayRemoveListenersWhileTheClickRuns) {
  ButtonWorld w;
  int later = 0;
  w.button->onClick.AddListener([&] {
    ++later;
    // The counting listener was added first, so the first tap runs both and the second finds none:
    // each count stays at 1.
    w.button->onClick.RemoveAllListeners();
  });
  w.runner.Tap(ButtonWorld::kCentre);
  w.runner.Tap(ButtonWorld::kCentre);
  EXPECT_EQ(w.clicks, 1);
  EXPECT_EQ(later, 1);
}

}  // namespace
