#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "foundation/LastTimeFormat.h"
#include "platform/clock/ClockSystem.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/ui/InstallUi.h"
#include "presentation/Localization.h"
#include "scenes/art/ContactSheet.h"
#include "screens/RunEndFixture.h"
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
  void Load(const std::string& scene) {
    ASSERT_TRUE(runner->LoadScene(scene));
    runner->Step();
    inkroll::Localization::Instance(*engine)->ChangeLanguage(GetParam());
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

}  // namespace
