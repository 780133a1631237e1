#include <gtest/gtest.h>

#include <string>

#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIImage.h"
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
// outline) starts right of the coin the badge shows and ends inside the badge.
class StorePriceBadges : public scenes_test::PanelsFixture {
 protected:
  StorePriceBadges() { render = true; }
};

TEST_F(StorePriceBadges, PricesClearTheBadgesCoin) {
  Visit();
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
    const float coinRight = c[0].x + coinInPicture.right * sx;

    engine::GameObject& text = Element(item, "Price/Text");
    const std::string price = text.GetComponent<engine::Text>()->text();
    ASSERT_EQ(price, std::to_string(item.price));
    // The badge and a margin round it, for the outline reaching past its ends.
    const PixelBox around{c[0].x - 20.0f, c[1].y + 20.0f, c[3].x + 20.0f, c[0].y - 20.0f};
    const PixelBox ink = scenes_test::InkOf(*engine, *runner, text, around);
    ASSERT_LT(ink.left, ink.right) << price << " draws nothing";
    EXPECT_GE(ink.left, coinRight) << price << " overlaps the coin (ink from " << ink.left << ", coin to "
                                   << coinRight << ")";
    EXPECT_LE(ink.right, c[3].x) << price << " reaches past the badge's right end";
    ++checked;
  }
  EXPECT_EQ(checked, 24) << "balls 1 to 24 have prices, from 200 to 2,500";
}

}  // namespace
