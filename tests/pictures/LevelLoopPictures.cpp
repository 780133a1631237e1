#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "economy/UIGiftReward.h"
#include "foundation/LastTimeFormat.h"
#include "platform/clock/ClockSystem.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/ui/InstallUi.h"
#include "presentation/Localization.h"
#include "run/LineDrawer.h"
#include "scenes/art/ContactSheet.h"
#include "screens/RunEndFixture.h"
#include "screens/UIBegin.h"
#include "screens/UILoading.h"
#include "screens/UISuccessPanel.h"
#include "support/TempDir.h"

namespace {

// The screens of the level loop drawn headless at 1080 x 1920 in each language, for the
// docs: the loading screen, the title, the level-complete panel with its stars, the gift bar
// filling and its prize. The pictures go to INKROLL_SCREENSHOT_DIR when set (docs/images:
// scripts/doc-pictures.sh), otherwise to a temporary folder.
class LoopPictures : public screens_test::RunEndFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    RunEndFixture::SetUp();
    // Claimed today: the daily sign-in stays closed over the title.
    inkroll::Write(inkroll::Prefs(*engine), inkroll::PrefKeys::LastTime,
                   inkroll::FormatLastTime(clockservice::ClockOf(*engine)->Today()));
  }
  // Loads `scene` in the picture's language, chosen before its first frame as a player's
  // saved choice is (the level caption is written in the language of that frame).
  void Load(const std::string& scene) {
    ASSERT_TRUE(runner->LoadScene(scene));
    inkroll::Localization::Instance(*engine)->ChangeLanguage(GetParam());
    runner->Step();
  }
  void Shoot(const std::string& name) {
    engine::RenderSystem* output = engine->GetSystem<engine::RenderSystem>();
    if (output == nullptr) {
      output = &engine::InstallRender(*engine, nullptr, 1080, 1920);
      engine::InstallUi(*engine, paths);
    }
    runner->Step();  // the UI takes the output's size and lays itself out
    output->Render(*engine);
    const char* target = std::getenv("INKROLL_SCREENSHOT_DIR");
    const std::filesystem::path dir = target != nullptr ? std::filesystem::path(target) : temp.path();
    std::filesystem::create_directories(dir);
    std::string language = GetParam();
    for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string file = name + "-" + language + ".png";
    EXPECT_TRUE(inkroll::art::ContactSheet::SavePng(output->ReadFrame(), (dir / file).string())) << file;
  }

  testing_support::TempDir temp;
};

TEST_P(LoopPictures, LoadingTitleRewardAndGift) {
  Load("Main");
  runner->StepSeconds(1.0f);
  Shoot("loading");
  runner->StepSeconds(4.5f);
  Shoot("title");

  inkroll::Write(inkroll::Prefs(*engine), inkroll::PrefKeys::Level, 12);
  Load("Map3");
  Run().collectProps = 2;
  Hud().OpenSettle(true);
  runner->StepSeconds(3.2f);
  Shoot("success-panel");

  inkroll::Write(inkroll::Prefs(*engine), inkroll::PrefKeys::GiftProgress, 0.3f);
  Load("Map3");
  Hud().OpenGiftReward();
  runner->StepSeconds(1.0f);
  Shoot("gift-filling");

  inkroll::Write(inkroll::Prefs(*engine), inkroll::PrefKeys::GiftProgress, 0.9f);
  Load("Map3");
  Hud().OpenGiftReward();
  runner->StepSeconds(0.8f);
  Shoot("gift-prize");
}

INSTANTIATE_TEST_SUITE_P(Languages, LoopPictures, ::testing::Values("English", "Chinese", "Arabic"));

// The rest of what a player meets around a run, in a language that reads right to left
// (docs/ui.md shows them beside the mirrored panels): the HUD at the start prompt and in
// motion on a drawn road, the revive offer, the level-failed panel with its revive ad ready,
// the gift bar window with its buttons and the title's lives offer.
using RunPictures = LoopPictures;

TEST_P(RunPictures, HudRunEndAndLivesOffer) {
  inkroll::Write(inkroll::Prefs(*engine), inkroll::PrefKeys::Lives, 2);
  Load("Map1");
  runner->StepSeconds(1.0f);  // the ball settles and the camera with it
  Shoot("hud-start");

  runner->Tap({540.0f, 700.0f});  // the start prompt
  runner->StepSeconds(0.5f);
  // A stroke as a person begins one: down behind the ball, across past it, then held.
  inkroll::LineDrawer* drawer = inkroll::LineDrawer::Instance(*engine);
  ASSERT_NE(drawer, nullptr);
  const engine::Vec2 ball = Run().player->transform().position().xy();
  engine::Vec2 finger;
  engine::Vec2 ahead;
  ASSERT_TRUE(drawer->ScreenPointFor({ball.x - 0.6f, ball.y - 0.4f}, finger));
  ASSERT_TRUE(drawer->ScreenPointFor({ball.x + 1.4f, ball.y - 0.4f}, ahead));
  runner->PointerDown(finger);
  runner->Step();
  for (int i = 1; i <= 10; ++i) {
    runner->PointerMove({finger.x + (ahead.x - finger.x) * static_cast<float>(i) / 10.0f, finger.y});
    runner->Step();
  }
  runner->StepSeconds(2.5f);
  Shoot("hud-run");
  runner->PointerUp(ahead);

  OpenMap(1);
  StartAndDie();
  SettleWindows();
  Shoot("revive-panel");

  OpenMap(0);
  StartAndDie();
  SettleWindows();
  Shoot("level-failed-panel");

  // The gift bar window once its bar has filled and both its buttons have grown in.
  inkroll::Write(inkroll::Prefs(*engine), inkroll::PrefKeys::GiftProgress, 0.3f);
  OpenMap(0);
  Hud().OpenGiftReward();
  runner->StepSeconds(3 * inkroll::UIGiftReward::kFillSeconds + 2 * inkroll::UIGiftReward::kButtonSeconds +
                      inkroll::UIGiftReward::kWindowSeconds + 0.1f);
  Shoot("gift-window");

  // Claimed today, so that the daily sign-in does not open over the title; no lives left,
  // so the title offers them.
  inkroll::Write(inkroll::Prefs(*engine), inkroll::PrefKeys::LastTime,
                 inkroll::FormatLastTime(clockservice::ClockOf(*engine)->Today()));
  inkroll::Write(inkroll::Prefs(*engine), inkroll::PrefKeys::Lives, 0);
  Load("Main");
  runner->StepSeconds(inkroll::UILoading::kLoadingSeconds + inkroll::UIBegin::kStartAt +
                      inkroll::UIBegin::kStartSeconds + 0.1f);
  Shoot("lives-offer");
}

INSTANTIATE_TEST_SUITE_P(RightToLeft, RunPictures, ::testing::Values("Arabic"));

}  // namespace
