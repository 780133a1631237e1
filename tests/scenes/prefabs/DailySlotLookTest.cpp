#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/render/RenderSystem.h"
#include "scenes/PanelsFixture.h"

namespace {

using namespace inkroll;  // NOLINT: the game's names read as the game writes them

// The daily sign-in drawn headless at 1080 x 1920.
class DailySlotLook : public scenes_test::PanelsFixture {
 protected:
  DailySlotLook() { render = true; }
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
};

// A claimed slot has one look: right after its claim it draws exactly as it does when the
// panel opens again later that day.
TEST_F(DailySlotLook, AClaimedDailySlotLooksTheSameRightAfterTheClaimAndOnTheNextVisit) {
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
