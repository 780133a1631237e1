#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/IntArrayPrefs.h"
#include "platform/engine/render/RenderSystem.h"
#include "scenes/PanelsFixture.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"

namespace {

using namespace inkroll;  // NOLINT: the game's names read as the game writes them

// The store's two pages, the daily sign-in and the settings panel with its language list,
// drawn headless at 1080 x 1920 in each language, for the docs. The pictures go to
// INKROLL_SCREENSHOT_DIR when set (docs/images: scripts/doc-pictures.sh), otherwise to a
// temporary folder.
class PanelPictures : public scenes_test::PanelsFixture {
 protected:
  PanelPictures() { render = true; }
  void Shoot(const std::string& file) {
    runner->Step();
    const engine::Image frame = engine->GetSystem<engine::RenderSystem>()->ReadFrame();
    EXPECT_TRUE(testing_support::SaveScreenshot(frame, file, temp.path())) << file;
  }
  testing_support::TempDir temp;
};

TEST_F(PanelPictures, EveryPanelInEveryLanguage) {
  SetCoins(1250);
  std::vector<int> lines(18, 0);
  lines[0] = 2;
  lines[1] = lines[4] = lines[9] = 1;
  prefs().SetString(PrefKeys::LineArray.key, EncodeIntArray(lines));
  const char* names[] = {"english", "chinese", "arabic"};
  for (int language = 0; language < 3; ++language) {
    Visit();
    setUp->ChangeLanguage(language);
    const std::string suffix = std::string("-") + names[language] + ".png";

    Open(*store);
    Tap(*store, "Win/BallPanel/Item3");
    Shoot("store-balls" + suffix);
    Tap(*store, "Win/Tabs/LineTab");
    Tap(*store, "Win/LinePanel/Item4");
    Shoot("store-lines" + suffix);
    store->UnActive();

    Open(*daily);
    if (language == 0) Tap(*daily, "Win/Day1");
    Shoot("daily" + suffix);
    daily->UnActive();
    runner->StepSeconds(0.6f);

    Open(*setUp);
    Tap(*setUp, "Win/LanIcon");
    Shoot("settings" + suffix);
    setUp->UnActive();
  }
}

}  // namespace
