#include <gtest/gtest.h>

#include <string>

#include "scenes/PanelsFixture.h"
#include "scenes/ScreenBox.h"
#include "scenes/ScreenInk.h"

namespace {

using scenes_test::PixelBox;

// The close button of each window with a ribbon (the store, the daily sign-in, settings)
// sits clear of the ribbon: none of the ribbon's ink (its band, its tails, their outline),
// found as what changes on screen when it is hidden, lies under the button.
class CloseButtons : public scenes_test::PanelsFixture,
                     public ::testing::WithParamInterface<scenes_test::ScreenSize> {
 protected:
  CloseButtons() {
    render = true;
    width = GetParam().width;
    height = GetParam().height;
  }
};

TEST_P(CloseButtons, ClearTheirWindowsRibbon) {
  Visit();
  for (engine::Component* panel :
       {static_cast<engine::Component*>(store), static_cast<engine::Component*>(daily),
        static_cast<engine::Component*>(setUp)}) {
    Open(*panel);
    const std::string what = panel->gameObject().name();
    const scenes_test::Box close = scenes_test::ScreenBox(Element(*panel, "Win/Close"));
    const scenes_test::Box window = scenes_test::ScreenBox(Element(*panel, "Win"));
    const PixelBox ink = scenes_test::InkOf(*engine, *runner, Element(*panel, "Win/Ribbon"),
                                            {window.left, window.top + 200.0f, window.right, window.bottom});
    ASSERT_LT(ink.left, ink.right) << what << ": the ribbon draws nothing";
    const scenes_test::Box ribbon{ink.left, ink.bottom, ink.right, ink.top};
    EXPECT_FALSE(scenes_test::Overlap(close, ribbon))
        << what << ": the close button (" << close.left << " to " << close.right << ") covers the ribbon ("
        << ribbon.left << " to " << ribbon.right << ")";
    panel->gameObject().SetActive(false);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, CloseButtons,
                         ::testing::Values(scenes_test::ScreenSize{1080, 1920},
                                           scenes_test::ScreenSize{540, 960},
                                           scenes_test::ScreenSize{1536, 2048}),
                         [](const auto& param) {
                           return std::to_string(param.param.width) + "x" +
                                  std::to_string(param.param.height);
                         });

}  // namespace
