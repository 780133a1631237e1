#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "RunEndFixture.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/ui/InstallUi.h"
#include "scenes/art/ContactSheet.h"
#include "support/TempDir.h"

namespace {

// The revive panel and the level-failed panel drawn headless at 1080 x 1920 over the first
// map, as a player sees them a second after a death. The pictures go to
// INKROLL_SCREENSHOT_DIR when set (docs/images when refreshing the docs), otherwise to a
// temporary folder.
class RunEndScreenshot : public screens_test::RunEndFixture {
 protected:
  // Draws the current state once; the scene runs without drawing until then, which keeps
  // the test fast.
  engine::Image Shoot(const char* file) {
    engine::RenderSystem& output = engine::InstallRender(*engine, nullptr, 1080, 1920);
    engine::InstallUi(*engine, paths);
    runner->Step();  // the UI takes the new output's size and lays itself out again
    output.Render(*engine);
    engine::Image frame = output.ReadFrame();
    const char* target = std::getenv("INKROLL_SCREENSHOT_DIR");
    const std::filesystem::path dir = target != nullptr ? std::filesystem::path(target) : temp.path();
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(inkroll::art::ContactSheet::SavePng(frame, (dir / file).string()));
    return frame;
  }
  // Pixels of the window's cream panel inside the rectangle (rows from the top).
  static int Bright(const engine::Image& frame, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const std::size_t i = (static_cast<std::size_t>(y) * frame.width + x) * 4;
        if (frame.rgba[i] > 200 && frame.rgba[i + 1] > 200 && frame.rgba[i + 2] > 180) ++n;
      }
    }
    return n;
  }

  testing_support::TempDir temp;
};

struct Shot {
  int lives;  // 1 opens the revive offer, 0 the level-failed panel
  const char* file;
};

class RunEndPanels : public RunEndScreenshot, public ::testing::WithParamInterface<Shot> {};

TEST_P(RunEndPanels, FillTheMiddleOfTheScreenASecondAfterADeath) {
  OpenMap(GetParam().lives);
  StartAndDie();
  SettleWindows();
  EXPECT_GT(Bright(Shoot(GetParam().file), 140, 540, 940, 1380), 100000);
}

INSTANTIATE_TEST_SUITE_P(Pictures, RunEndPanels,
                         ::testing::Values(Shot{1, "revive-panel.png"}, Shot{0, "level-failed-panel.png"}));

}  // namespace
