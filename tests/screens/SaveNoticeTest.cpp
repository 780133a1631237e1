#include <gtest/gtest.h>

#include <string>

#include "economy/UIDailyPanel.h"
#include "foundation/LastTimeFormat.h"
#include "foundation/PrefKeys.h"
#include "foundation/Prefs.h"
#include "platform/clock/ClockSystem.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "scenes/GameFixture.h"
#include "screens/UIBegin.h"
#include "screens/UILoading.h"
#include "screens/UISaveNotice.h"
#include "support/Screenshot.h"
#include "support/SmallDisk.h"
#include "support/TempDir.h"

namespace inkroll {
namespace {

// The title scene as the app opens it, on a store that may be unable to keep progress.
class SaveNotice : public scenes_test::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // Claimed today, so that the daily sign-in does not open over the title.
    Write(Prefs(*engine), PrefKeys::LastTime, FormatLastTime(clockservice::ClockOf(*engine)->Today()));
  }
  UIBegin& OpenTitle() {
    EXPECT_TRUE(runner->LoadScene("Main"));
    runner->StepSeconds(UILoading::kLoadingSeconds + UIBegin::kStartAt + UIBegin::kStartSeconds + 0.1f);
    return *UIBegin::Instance(*engine);
  }
  UISaveNotice& Notice(UIBegin& title) { return *title.gameObject().GetComponent<UISaveNotice>(); }
  bool Shown(UIBegin& title) { return Notice(title).notice->activeInHierarchy(); }
};

TEST_F(SaveNotice, AStoreThatKeepsProgressSaysNothing) {
  UIBegin& title = OpenTitle();
  EXPECT_FALSE(Shown(title));
}

TEST_F(SaveNotice, ProgressThatIsNotKeptIsToldOnceAndATapClosesIt) {
  Prefs(*engine)->MarkNotKept();
  UIBegin& title = OpenTitle();
  ASSERT_TRUE(Shown(title));
  EXPECT_EQ(Notice(title).text->text(),
            "Progress cannot be saved on this device:\nit lasts until the game closes");

  const auto corners = engine::RectTransform::Of(*Notice(title).notice).ScreenCorners();
  runner->Tap((corners[0] + corners[2]) * 0.5f);
  runner->Step();
  EXPECT_FALSE(Shown(title));

  // A later visit of the title in the same session stays quiet.
  UIBegin& again = OpenTitle();
  EXPECT_FALSE(Shown(again));
}

// The device filling up while the title shows (another program took the room): the player is
// told in their language, and the notice goes once there is room again and progress is saved.
TEST(SaveNoticeOnAFullDevice, ShowsWhileThereIsNoRoomAndGoesOnceProgressIsSavedAgain) {
  const int result = testing_support::SmallDisk::Run(4u << 20, [](testing_support::SmallDisk& disk) {
    scenes::HeadlessGameOptions options;
    options.assets = scenes::HeadlessGame::AssetsFromEnvironment();
    options.saveDir = disk.path() / "save";
    scenes::HeadlessGame game(options);
    engine::Engine& engine = game.engine();
    engine::HeadlessRunner& runner = game.runner();
    Write(Prefs(engine), PrefKeys::LastTime, FormatLastTime(clockservice::ClockOf(engine)->Today()));
    if (!runner.LoadScene("Main")) return 10;
    runner.StepSeconds(UILoading::kLoadingSeconds + UIBegin::kStartAt + UIBegin::kStartSeconds + 0.1f);
    UISaveNotice& notice = *UIBegin::Instance(engine)->gameObject().GetComponent<UISaveNotice>();
    if (notice.notice->activeInHierarchy()) return 11;
    disk.LeaveFree(0);
    Write(Prefs(engine), PrefKeys::TotalCoin, 500);
    runner.Step();
    if (!notice.notice->activeInHierarchy()) return 12;
    if (notice.text->text() != "The device is full: progress is not saved\nuntil there is room again")
      return 13;
    disk.Free();
    Write(Prefs(engine), PrefKeys::TotalCoin, 520);
    runner.Step();
    if (notice.notice->activeInHierarchy()) return 14;
    return 0;
  });
  if (result == testing_support::SmallDisk::kRefused)
    GTEST_SKIP() << "this system does not let the test mount";
  EXPECT_EQ(result, 0) << "10 no title, 11 told with room, 12 not told, 13 another text, 14 still told with "
                          "room again";
}

// The notice over the title in each language, drawn headless at 1080 x 1920 into
// INKROLL_SCREENSHOT_DIR when set (docs/images when refreshing the docs), otherwise into a
// temporary folder. The strip sits between the start button and the banner's place.
class SaveNoticePicture : public SaveNotice {
 protected:
  SaveNoticePicture() { render = true; }
  testing_support::TempDir temp;
};

TEST_F(SaveNoticePicture, TheStripSitsUnderTheStartButtonInEveryLanguage) {
  Prefs(*engine)->MarkNotKept();
  const char* names[] = {"english", "chinese", "arabic"};
  for (int language = 0; language < 3; ++language) {
    UISaveNotice::ResetClassWideState();
    UIBegin& title = OpenTitle();
    title.setUpPanel->ChangeLanguage(language);
    ASSERT_TRUE(Shown(title));
    runner->Step();
    const engine::Image frame = engine->GetSystem<engine::RenderSystem>()->ReadFrame();
    EXPECT_TRUE(testing_support::SaveScreenshot(frame, std::string("save-notice-") + names[language] + ".png",
                                                temp.path()));
    const auto strip = engine::RectTransform::Of(*Notice(title).notice).ScreenCorners();
    const auto start = engine::RectTransform::Of(title.gameStart->gameObject()).ScreenCorners();
    EXPECT_LT(strip[2].y, start[0].y) << "the strip lies below the start button";
    EXPECT_GT(strip[0].x, 0.0f);
    EXPECT_LT(strip[2].x, 1080.0f);
  }
}

}  // namespace
}  // namespace inkroll
