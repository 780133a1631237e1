#include <gtest/gtest.h>

#include <string>

#include "GameFixture.h"
#include "platform/engine/ui/RectTransform.h"
#include "run/GameManager.h"
#include "run/LineDrawer.h"
#include "run/TrailLine.h"

namespace {

// A press that begins on the HUD or on a panel belongs to it: the road the ball rolls on
// stays as it was, and no stroke begins, however the press is dragged afterwards.
class PressesOffTheRoad : public scenes_test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    ASSERT_TRUE(runner->LoadScene("Map1"));
    runner->Step();
    drawer = inkroll::LineDrawer::Instance(*engine);
    runner->Tap({540.0f, 700.0f});  // the start prompt
    ASSERT_TRUE(inkroll::GameManager::isStart);
    // A stroke across the middle of the drawing area.
    runner->PointerDown({300.0f, 1100.0f});
    runner->Step();
    runner->PointerMove({700.0f, 1100.0f});
    runner->Step();
    runner->PointerUp({700.0f, 1100.0f});
    runner->Step();
    line = drawer->currentLine.Get();
    ASSERT_NE(line, nullptr);
  }
  engine::Vec2 CentreOf(const std::string& path) const {
    const engine::GameObject* obj = engine->Find(path);
    EXPECT_NE(obj, nullptr) << path;
    if (obj == nullptr) return {};
    const auto corners = engine::RectTransform::Of(const_cast<engine::GameObject&>(*obj)).ScreenCorners();
    return (corners[0] + corners[2]) * 0.5f;
  }
  // Down at `at`, dragged down into the drawing area, up there.
  void PressAndDrag(engine::Vec2 at) {
    runner->PointerDown(at);
    runner->Step();
    runner->PointerMove({at.x, 900.0f});
    runner->Step();
    runner->PointerUp({at.x, 900.0f});
    runner->Step();
  }
  void ExpectRoadKept(const char* what) {
    EXPECT_EQ(drawer->currentLine.Get(), line) << what;
    EXPECT_TRUE(line->gameObject().activeSelf()) << what;
    EXPECT_EQ(drawer->strokes, 1) << what;
  }

  inkroll::LineDrawer* drawer = nullptr;
  inkroll::TrailLine* line = nullptr;
};

TEST_F(PressesOffTheRoad, ThePressesOfTheHudKeepTheRoad) {
  // The coin counter, the top bar and the level caption, then the home button pressed and
  // slid off before its release (so the game stays on the map).
  for (const char* path : {"Canvas/CoinCounter/Coin", "Canvas/TopBar", "Canvas/TopBar/LevelText"}) {
    PressAndDrag(CentreOf(path));
    ExpectRoadKept(path);
  }
  PressAndDrag(CentreOf("Canvas/Back"));
  ExpectRoadKept("the home button");
  EXPECT_EQ(engine->activeSceneName(), "Map1");
}

TEST_F(PressesOffTheRoad, TheSettingsButtonAndItsPanelKeepTheRoad) {
  runner->Tap(CentreOf("Canvas/Setup"));
  ExpectRoadKept("the settings button");
  ASSERT_TRUE(engine->Find("Canvas/SetUpPanel")->activeSelf());
  // A drag that starts on the sound switch, and one on the panel's shade.
  PressAndDrag(CentreOf("Canvas/SetUpPanel/Win/Voice"));
  ExpectRoadKept("the sound switch");
  PressAndDrag({540.0f, 400.0f});
  ExpectRoadKept("the panel's shade");
}

}  // namespace
