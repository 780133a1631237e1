#include "autoplay/StoreShopper.h"

#include <gtest/gtest.h>

#include "scenes/PanelsFixture.h"

namespace {

using inkroll::autoplay::StoreShopper;

class StoreShopperTest : public scenes_test::PanelsFixture {};

TEST_F(StoreShopperTest, BuysTheCheapestLockedBallsItAffordsAndUsesTheLast) {
  struct Case {
    int coins;
    int bought;
    int left;
    const char* saved;
  };
  // Balls 1, 2, 3 and 4 cost 200, 300, 400 and 500.
  for (const Case c :
       {Case{199, 0, 199, R"("ownedBalls":[0],"ownedLines":[0],"ballSkin":0,"lineSkin":0)"},
        Case{200, 1, 0, R"("ownedBalls":[0,1],"ownedLines":[0],"ballSkin":1,"lineSkin":0)"},
        Case{1000, 3, 100, R"("ownedBalls":[0,1,2,3],"ownedLines":[0],"ballSkin":3,"lineSkin":0)"}}) {
    Delete(prefs(), inkroll::PrefKeys::BallArray);
    Delete(prefs(), inkroll::PrefKeys::BallSkin);
    SetCoins(c.coins);
    Visit();
    Open(*store);
    EXPECT_EQ(StoreShopper::BuyAffordable(*runner, *store), c.bought) << c.coins;
    EXPECT_EQ(inkroll::CoinManager::totalCoin, c.left) << c.coins;
    EXPECT_EQ(StoreShopper::OwnedJson(prefs()), c.saved) << c.coins;
    EXPECT_EQ(StoreShopper::BuyAffordable(*runner, *store), 0) << c.coins;
  }
}

}  // namespace
