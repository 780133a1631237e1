#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "foundation/IntArrayPrefs.h"
#include "platform/engine/render/RenderSystem.h"
#include "scenes/PanelsFixture.h"
#include "scenes/art/ContactSheet.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"

namespace {

using namespace inkroll;  // NOLINT: the game's names read as the game writes them

// The store's two pages, the daily sign-in and the settings panel with its language list,
// drawn headless at 1080 x 1920 in each language. The pictures go to INKROLL_SCREENSHOT_DIR
// when set (docs/images when refreshing the docs), otherwise to a temporary folder.
class PanelScreenshot : public scenes_test::PanelsFixture {
 protected:
  PanelScreenshot() { render = true; }
  void Shoot(const std::string& file) {
    runner->Step();
    const engine::Image frame = engine->GetSystem<engine::RenderSystem>()->ReadFrame();
    EXPECT_TRUE(testing_support::SaveScreenshot(frame, file, temp.path())) << file;
  }
  // The pixels of `element` in the frame drawn now (rows top to bottom).
  std::vector<std::uint8_t> PixelsOf(engine::GameObject& element) {
    runner->Step();
    const engine::Image frame = engine->GetSystem<engine::RenderSystem>()->ReadFrame();
    const auto corners = engine::RectTransform::Of(element).ScreenCorners();
    const int left = static_cast<int>(corners[0].x) + 2;
    const int right = static_cast<int>(corners[2].x) - 2;
    const int top = frame.height - static_cast<int>(corners[2].y) + 2;
    const int bottom = frame.height - static_cast<int>(corners[0].y) - 2;
    std::vector<std::uint8_t> pixels;
    for (int y = top; y < bottom; ++y) {
      const auto row = frame.rgba.begin() + (static_cast<std::ptrdiff_t>(y) * frame.width + left) * 4;
      pixels.insert(pixels.end(), row, row + (right - left) * 4);
    }
    return pixels;
  }
  testing_support::TempDir temp;
};

TEST_F(PanelScreenshot, EveryPanelInEveryLanguage) {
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

// A claimed slot has one look: right after its claim it draws exactly as it does when the
// panel opens again later that day.
TEST_F(PanelScreenshot, AClaimedDailySlotLooksTheSameRightAfterTheClaimAndOnTheNextVisit) {
  Visit();
  Open(*daily);
  Tap(*daily, "Win/Day1");
  runner->StepSeconds(3.0f);  // the coins have flown to the counter
  const std::vector<std::uint8_t> justClaimed = PixelsOf(Element(*daily, "Win/Day1"));
  daily->UnActive();
  runner->StepSeconds(0.6f);
  Visit();
  Open(*daily);
  const std::vector<std::uint8_t> nextVisit = PixelsOf(Element(*daily, "Win/Day1"));
  ASSERT_FALSE(nextVisit.empty());
  EXPECT_TRUE(justClaimed == nextVisit) << "the claimed slot changed its look between visits";
}

}  // namespace
