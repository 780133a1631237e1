/*
 * Checks what the back key does, and what it reports, on the title, in a run and at a run's end.
 * Each test loads a scene through the runner, presses the key and compares the returned action
 * with the scene that is active afterwards. One press does one thing: it closes an open settings
 * or store panel, and only with none open does it leave a run for the title. On the bare title and
 * under the level-failed panel it reports Nothing.
 */
#include "screens/BackKey.h"

#include <gtest/gtest.h>

#include "economy/UIStorePanel.h"
#include "foundation/LastTimeFormat.h"
#include "foundation/PrefKeys.h"
#include "foundation/Prefs.h"
#include "platform/clock/ClockSystem.h"
#include "presentation/UISetUp.h"
#include "scenes/GameFixture.h"
#include "screens/UIBegin.h"
#include "screens/UILoading.h"
#include "screens/UIMain.h"

namespace inkroll {
namespace {

class BackKey : public scenes_test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // Claimed today, so that the daily sign-in does not open by itself.
    Write(*Prefs(*engine), PrefKeys::LastTime, FormatLastTime(clockservice::ClockOf(*engine)->Today()));
  }
  UIBegin& OpenTitle() {
    EXPECT_TRUE(runner->LoadScene("Main"));
    runner->StepSeconds(UILoading::kLoadingSeconds + UIBegin::kStartAt + UIBegin::kStartSeconds + 0.1f);
    return *UIBegin::Instance(*engine);
  }
  UIMain& OpenRun() {
    EXPECT_TRUE(runner->LoadScene("Map1"));
    runner->StepSeconds(0.5f);
    return *UIMain::Instance(*engine);
  }
  // Presses the key and lets the frame end, so a scene it asked for is loaded.
  BackKeyAction Press() {
    const BackKeyAction action = PressBackKey(*engine);
    runner->StepSeconds(0.6f);  // a panel's close animation
    return action;
  }
};

TEST_F(BackKey, OnTheTitleItClosesTheOpenPanelElseDoesNothing) {
  UIBegin& title = OpenTitle();
  EXPECT_EQ(Press(), BackKeyAction::Nothing);
  EXPECT_EQ(engine->activeSceneName(), "Main");

  // The two panels share only the Component base here, so each pass casts back to the real type to
  // call that type's own Active.
  for (engine::Component* panel : {static_cast<engine::Component*>(title.setUpPanel.Get()),
                                   static_cast<engine::Component*>(title.storePanel.Get())}) {
    ASSERT_NE(panel, nullptr);
    if (auto* settings = dynamic_cast<UISetUp*>(panel)) settings->Active();
    if (auto* store = dynamic_cast<UIStorePanel*>(panel)) store->Active();
    runner->StepSeconds(0.6f);
    ASSERT_TRUE(panel->gameObject().activeInHierarchy());
    EXPECT_EQ(Press(), BackKeyAction::ClosedPanel);
    EXPECT_FALSE(panel->gameObject().activeInHierarchy());
    EXPECT_EQ(engine->activeSceneName(), "Main");
  }
}

TEST_F(BackKey, InARunItClosesTheSettingsThenGoesBackToTheTitle) {
  UIMain& hud = OpenRun();
  hud.OpenSetUp();
  runner->Step();
  // Without a paused run here, the time scale of 1 expected below would not prove that the key
  // resumed it.
  ASSERT_EQ(engine->time().timeScale(), 0.0f);  // the open settings pause the run
  EXPECT_EQ(Press(), BackKeyAction::ClosedPanel);
  EXPECT_EQ(engine->time().timeScale(), 1.0f);
  EXPECT_EQ(engine->activeSceneName(), "Map1");

  // No panel is open any more, so the same key now leaves the run.
  EXPECT_EQ(Press(), BackKeyAction::BackToTitle);
  EXPECT_EQ(engine->activeSceneName(), "Main");
}

TEST_F(BackKey, ARunEndPanelWaitsForItsOwnChoice) {
  UIMain& hud = OpenRun();
  hud.OpenSettle(false);  // the level-failed panel
  runner->StepSeconds(0.6f);
  EXPECT_EQ(Press(), BackKeyAction::Nothing);
  EXPECT_EQ(engine->activeSceneName(), "Map1");
}

}  // namespace
}  // namespace inkroll
