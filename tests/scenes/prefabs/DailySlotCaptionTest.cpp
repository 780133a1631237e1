#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>

#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIImage.h"
#include "presentation/Localization.h"
#include "scenes/PanelsFixture.h"
#include "scenes/ScreenInk.h"

namespace {

struct ScreenSize {
  int width;
  int height;
};

using Box = scenes_test::PixelBox;
using scenes_test::InkOf;
// The slot's coloured face, not its dark rim, its shadow or the clear margin.
bool Face(const std::uint8_t* p) {
  return p[3] > 200 && (p[0] + p[1] + p[2]) / 3 > 90;
}
bool White(const std::uint8_t* p) {
  return p[3] > 200 && p[0] > 230 && p[1] > 230 && p[2] > 230;
}

// The header of a slot picture, found in its pixels: from the face's top edge down to the
// white inner card, between the face's sides.
Box HeaderOf(const engine::Image& image) {
  Box header;
  const int middle = image.width / 2;
  int y = 0;
  while (y < image.height && !Face(scenes_test::PixelOf(image, middle, y))) ++y;
  header.top = static_cast<float>(y);
  while (y < image.height && !White(scenes_test::PixelOf(image, middle, y))) ++y;
  header.bottom = static_cast<float>(y);
  const int row = static_cast<int>((header.top + header.bottom) * 0.5f);
  int x = 0;
  while (x < middle && !Face(scenes_test::PixelOf(image, x, row))) ++x;
  header.left = static_cast<float>(x);
  x = image.width - 1;
  while (x > middle && !Face(scenes_test::PixelOf(image, x, row))) --x;
  header.right = static_cast<float>(x + 1);
  return header;
}

// The seven "Day N" captions of the daily sign-in in each language on several screens: the
// pixels each caption draws (letters, outline and shadow, found as what changes on screen
// when it is hidden) lie within its slot's header, inside the slot's rim and above the white
// card with the coin.
class DailySlotCaptions : public scenes_test::PanelsFixture,
                          public ::testing::WithParamInterface<std::tuple<const char*, ScreenSize>> {
 protected:
  DailySlotCaptions() {
    render = true;
    width = std::get<1>(GetParam()).width;
    height = std::get<1>(GetParam()).height;
  }
};

TEST_P(DailySlotCaptions, StayInTheirSlotsHeaders) {
  Visit();
  inkroll::Localization::Instance(*engine)->ChangeLanguage(std::get<0>(GetParam()));
  Open(*daily);
  for (int day = 1; day <= 7; ++day) {
    engine::GameObject& slot = Element(*daily, "Win/Day" + std::to_string(day));
    const auto* art = slot.GetComponent<engine::UIImage>();
    ASSERT_TRUE(art != nullptr && art->sprite && art->sprite->image);
    const engine::Image& picture = *art->sprite->image;
    const Box header = HeaderOf(picture);
    ASSERT_LT(header.top, header.bottom) << "the slot picture has a header above its inner card";

    // The slot upright on screen: its picture's pixels map linearly to screen pixels (y up).
    const auto c = engine::RectTransform::Of(slot).ScreenCorners();
    const float sx = (c[3].x - c[0].x) / static_cast<float>(picture.width);
    const float sy = (c[1].y - c[0].y) / static_cast<float>(picture.height);
    const float left = c[0].x + header.left * sx, right = c[0].x + header.right * sx;
    const float top = c[1].y - header.top * sy, bottom = c[1].y - header.bottom * sy;

    engine::Transform* caption = slot.transform().Find("Title");
    ASSERT_NE(caption, nullptr);
    const auto* text = caption->gameObject().GetComponent<engine::Text>();
    ASSERT_NE(text, nullptr);
    const std::string what = "\"" + text->text() + "\"";
    const Box ink = InkOf(*engine, *runner, caption->gameObject());
    ASSERT_LT(ink.left, ink.right) << what << " draws nothing";
    EXPECT_GE(ink.left, left) << what << " reaches over the slot's left edge";
    EXPECT_LE(ink.right, right) << what << " reaches over the slot's right edge";
    EXPECT_LE(ink.top, top) << what << " rises over the slot's top edge";
    EXPECT_GE(ink.bottom, bottom) << what << " hangs over the coin's card";
  }
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndScreens, DailySlotCaptions,
                         ::testing::Combine(::testing::Values("English", "Chinese", "Arabic"),
                                            ::testing::Values(ScreenSize{1080, 1920}, ScreenSize{1080, 2340},
                                                              ScreenSize{540, 960}, ScreenSize{1536, 2048})),
                         [](const auto& param) {
                           const ScreenSize s = std::get<1>(param.param);
                           return std::string(std::get<0>(param.param)) + "_" + std::to_string(s.width) +
                                  "x" + std::to_string(s.height);
                         });

}  // namespace
