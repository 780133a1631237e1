#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIImage.h"
#include "platform/engine/ui/UiSystem.h"
#include "platform/l10n/Localizer.h"
#include "scenes/PanelsFixture.h"
#include "scenes/ScreenInk.h"

namespace {

using scenes_test::PixelBox;

bool CoinGold(const std::uint8_t* p) {
  return p[3] > 200 && p[0] > 190 && p[1] > 130 && p[2] < 120;
}

// The coin printed on the badge's picture, from its gold pixels (picture pixels, y down).
PixelBox CoinOf(const engine::Image& picture) {
  PixelBox coin{1e9f, 1e9f, -1e9f, -1e9f};
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (!CoinGold(scenes_test::PixelOf(picture, x, y))) continue;
      coin.left = std::min(coin.left, static_cast<float>(x));
      coin.right = std::max(coin.right, static_cast<float>(x + 1));
    }
  }
  return coin;
}

// Every ball's price badge in the store, three digits or four: the price's ink (letters and
// outline) starts right of the coin the badge shows and ends inside the badge. In Arabic the
// layout is mirrored and the badge turns round with it: the coin at the right end, the price
// left of it.
class StorePriceBadges : public scenes_test::PanelsFixture,
                         public ::testing::WithParamInterface<const char*> {
 protected:
  StorePriceBadges() { render = true; }
};

TEST_P(StorePriceBadges, PricesClearTheBadgesCoin) {
  Visit();
  const bool mirrored = std::string(GetParam()) == "Arabic";
  l10n::Localizer::Find(*engine)->SetCurrentLanguage(GetParam());
  Open(*store);
  int checked = 0;
  for (const auto& itemRef : store->ballList) {
    inkroll::Item& item = *itemRef;
    if (item.price <= 0) continue;
    engine::GameObject& badge = Element(item, "Price");
    const auto* art = badge.GetComponent<engine::UIImage>();
    ASSERT_TRUE(art != nullptr && art->sprite && art->sprite->image);
    const engine::Image& picture = *art->sprite->image;
    const PixelBox coinInPicture = CoinOf(picture);
    ASSERT_LT(coinInPicture.left, coinInPicture.right) << "the badge's picture shows a coin";
    const auto c = engine::RectTransform::Of(badge).ScreenCorners();
    const float sx = (c[3].x - c[0].x) / static_cast<float>(picture.width);
    // The coin's inner end on screen: its right edge, or its left one in a turned badge.
    // The badge is drawn turned round in Arabic: its left end shows the picture's right end.
    engine::UiMesh mesh;
    badge.GetComponent<engine::UIImage>()->Populate(mesh, *engine::UiSystem::Find(*engine), 1.0f);
    ASSERT_FALSE(mesh.vertices.empty());
    const auto leftmost =
        std::min_element(mesh.vertices.begin(), mesh.vertices.end(),
                         [](const auto& a, const auto& b) { return a.position.x < b.position.x; });
    EXPECT_FLOAT_EQ(leftmost->uv.x, mirrored ? 1.0f : 0.0f);
    // The coin's inner end on screen: its right edge, or its left one in a turned badge.
    const float coinEnd = mirrored ? c[3].x - coinInPicture.right * sx : c[0].x + coinInPicture.right * sx;

    engine::GameObject& text = Element(item, "Price/Text");
    const std::string price = text.GetComponent<engine::Text>()->text();
    ASSERT_EQ(price, std::to_string(item.price));
    // The badge and a margin round it, for the outline reaching past its ends.
    const PixelBox around{c[0].x - 20.0f, c[1].y + 20.0f, c[3].x + 20.0f, c[0].y - 20.0f};
    const PixelBox ink = scenes_test::InkOf(*engine, *runner, text, around);
    ASSERT_LT(ink.left, ink.right) << price << " draws nothing";
    if (mirrored) {
      EXPECT_LE(ink.right, coinEnd) << price << " overlaps the coin (ink to " << ink.right << ", coin from "
                                    << coinEnd << ")";
      EXPECT_GE(ink.left, c[0].x) << price << " reaches past the badge's left end";
    } else {
      EXPECT_GE(ink.left, coinEnd) << price << " overlaps the coin (ink from " << ink.left << ", coin to "
                                   << coinEnd << ")";
      EXPECT_LE(ink.right, c[3].x) << price << " reaches past the badge's right end";
    }
    ++checked;
  }
  EXPECT_EQ(checked, 24) << "balls 1 to 24 have prices, from 200 to 2,500";
}

INSTANTIATE_TEST_SUITE_P(Languages, StorePriceBadges, ::testing::Values("English", "Arabic"),
                         [](const auto& param) { return std::string(param.param); });

}  // namespace
