/*
 * Runs the in-game display inside a loaded run scene and checks hearts, caption, progress bar,
 * start prompt, panels and obstacle marker. Saved values are written before Load, which brings
 * them into the display; later changes go through its methods or through frames stepped by the
 * runner. GameManager::isStart is the shared flag that tells whether the run is going.
 */
#include "screens/UIMain.h"

#include <gtest/gtest.h>

#include "presentation/Localization.h"
#include "run/RunScene.h"
#include "screens/UIObstaclePanel.h"

namespace inkroll {
namespace {

class Hud : public run_test::RunScene {
 protected:
  int ShownHearts() const { return (hearts[0]->activeSelf() ? 1 : 0) + (hearts[1]->activeSelf() ? 1 : 0); }
};

// The lives field keeps the saved number as it is, even 5 or -1; only the hearts are limited, to
// two and to none.
TEST_F(Hud, ShowsOneHeartPerLifeUpToTwo) {
  struct Case {
    int lives;
    int hearts;
  };
  for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{5, 2}, Case{-1, 0}}) {
    Write(store(), PrefKeys::Lives, c.lives);
    Load();
    EXPECT_EQ(hud->lives, c.lives);
    EXPECT_EQ(ShownHearts(), c.hearts) << c.lives;
  }
}

TEST_F(Hud, SpendingALifeSavesItAndHidesAHeart) {
  Write(store(), PrefKeys::Lives, 2);
  Load();
  hud->UseLives();
  EXPECT_EQ(Read(store(), PrefKeys::Lives), 1);
  EXPECT_EQ(ShownHearts(), 1);
  hud->UseLives();
  hud->UseLives();  // never below none
  EXPECT_EQ(Read(store(), PrefKeys::Lives), 0);
  EXPECT_EQ(ShownHearts(), 0);
}

TEST_F(Hud, LevelCaptionInTheCurrentLanguage) {
  Write(store(), PrefKeys::Level, 12);
  struct Case {
    LanguageType language;
    const char* caption;
  };
  const Case cases[] = {
      {LanguageType::English, "Map Level 12"},
      {LanguageType::Chinese, "关卡等级 12"},
      {LanguageType::Arabic, "12 مستوى الخريطة"},
  };
  for (const Case& c : cases) {
    // Set before Load, so this loop checks the caption a newly loaded scene shows.
    Localization::currentLanguage = c.language;
    Load("Map3");
    EXPECT_EQ(levelText->text(), c.caption);
  }
  // A language chosen in the settings during the run: the caption follows at the next frame.
  for (const Case& c : cases) {
    // The first loop ended in Arabic, so each pass here is a real change of language: to English,
    // to Chinese and back to Arabic, without a reload.
    Localization::currentLanguage = c.language;
    runner.Step();
    EXPECT_EQ(levelText->text(), c.caption);
  }
}

TEST_F(Hud, FindsItsSettingsButton) {
  Load();
  ASSERT_NE(hud->setUp.Get(), nullptr);
  EXPECT_EQ(hud->setUp->name(), "Setup");
}

// The track is 50 long, so 25 fills half the bar and 50 all of it. The length is asserted first
// because both fractions rest on it.
TEST_F(Hud, ProgressBarIsTheFurthestDistanceOverTheTrack) {
  Load();
  ASSERT_FLOAT_EQ(gm->distance, 50.0f);
  hud->SliderProgress(25.0f);
  EXPECT_FLOAT_EQ(slider->value(), 0.5f);
  hud->SliderProgress(50.0f);
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);
}

TEST_F(Hud, PromptStartsTheRunOnAPressOrAHeldPointer) {
  Load();
  EXPECT_FALSE(GameManager::isStart);
  runner.Step(10);
  EXPECT_FALSE(GameManager::isStart);
  // The pointer is never released in this test, which is what makes the held case further down
  // possible.
  runner.PointerDown({540.0f, 1800.0f});
  runner.Step();
  EXPECT_TRUE(GameManager::isStart);
  EXPECT_FALSE(prompt->activeSelf());
  // A revive shows the prompt while the finger is still down: the first frame starts again.
  hud->PasuseGame();
  EXPECT_FALSE(GameManager::isStart);
  EXPECT_TRUE(prompt->activeSelf());
  runner.Step();
  EXPECT_TRUE(GameManager::isStart);
  EXPECT_FALSE(prompt->activeSelf());
}

TEST_F(Hud, BackToTheTitleRestoresTimeAndStopsTheRun) {
  bool titleBuilt = false;
  // A "Main" that only records that it was built. The flag is captured by reference, so the scene
  // must be loaded while this test's body is still running.
  e.scenes().Register({"Main", 0, [&titleBuilt](engine::Engine&) { titleBuilt = true; }});
  Load();
  StartRun();
  hud->PauseGame();  // as the settings panel does
  hud->BackMain();
  // The flag and the time scale are checked before the next step: both must be right on return
  // from BackMain, while the scene itself is checked only after a frame.
  EXPECT_FALSE(GameManager::isStart);
  EXPECT_FLOAT_EQ(e.time().timeScale(), 1.0f);
  runner.Step();
  EXPECT_TRUE(titleBuilt);
  EXPECT_EQ(e.activeSceneName(), "Main");
}

TEST_F(Hud, AbsentScreensAreSimplyNotOpened) {
  Load();
  // Only the display's links are cleared; the fixture's own settle and reborn still reach the
  // panels, so the checks below can tell that neither was opened.
  hud->settlePanel = nullptr;
  hud->rebornPanel = nullptr;
  hud->OpenSetUp();
  hud->OpenSettle(true);
  hud->OpenReborn();
  hud->OpenGiftReward();
  EXPECT_FALSE(settle->gameObject().activeSelf());
  EXPECT_FALSE(reborn->gameObject().activeSelf());
}

TEST_F(Hud, ObstacleMarkerFollowsItsObjectOnScreen) {
  Load();
  auto& obstacle = e.CreateObject("Obstacle");
  obstacle.transform().SetPosition({1.0f, -1.0f, 0.0f});
  auto& tip = e.CreateObject("Tip");
  auto& panel = e.CreateObject("Panel").AddComponent<UIObstaclePanel>();
  // Both ends are linked before the first step, since the marker is moved while frames run.
  panel.Obstacle = &obstacle.transform();
  panel.tip = &tip.transform();
  runner.Step(2);
  // The tip must stand at the pixel where the obstacle's world position appears, within a
  // hundredth, and stay at depth 0.
  const engine::Vec2 expected = Pixel({1.0f, -1.0f});
  EXPECT_NEAR(tip.transform().position().x, expected.x, 1e-2f);
  EXPECT_NEAR(tip.transform().position().y, expected.y, 1e-2f);
  EXPECT_FLOAT_EQ(tip.transform().position().z, 0.0f);
}

}  // namespace
}  // namespace inkroll
