/*
 * Checks that the shopper spends a wallet on locked balls from the cheapest up and puts the last
 * one bought into use. The first test calls it directly on an open store panel with several
 * wallets; the second lets a menu player reach it from the opening scene and follows the purchase
 * into the run. Both compare the owned and chosen skins as one JSON string, so a wrong ball, line
 * or selection shows up alike.
 */
#include "autoplay/StoreShopper.h"

#include <gtest/gtest.h>

#include "autoplay/MenuPlayer.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "run/GameManager.h"
#include "run/PlayerControl.h"
#include "scenes/HeadlessGame.h"
#include "scenes/PanelsFixture.h"
#include "scenes/SceneCatalog.h"
#include "scenes/art/BallArt.h"

namespace {

using inkroll::autoplay::StoreShopper;

class StoreShopperTest : public scenes_test::PanelsFixture {};

// The 1000 coin row pays 200 + 300 + 400 = 900 and keeps 100, short of the 500 for ball 4. The 199
// row is one coin below the cheapest price.
TEST_F(StoreShopperTest, BuysTheCheapestLockedBallsItAffordsAndUsesTheLast) {
  struct Case {
    int coins;
    int bought;
    int left;
    const char* saved;
  };
  // Balls 1, 2, 3 and 4 cost 200, 300, 400 and 500.
  for (const Case c :
       {Case{199, 0, 199, R"({"ownedBalls":[0],"ownedLines":[0],"ballSkin":0,"lineSkin":0})"},
        Case{200, 1, 0, R"({"ownedBalls":[0,1],"ownedLines":[0],"ballSkin":1,"lineSkin":0})"},
        Case{1000, 3, 100, R"({"ownedBalls":[0,1,2,3],"ownedLines":[0],"ballSkin":3,"lineSkin":0})"}}) {
    // The rows share one set of preferences, so the balls bought by the row before must be
    // forgotten first, ahead of the visit that follows.
    Delete(prefs(), inkroll::PrefKeys::BallArray);
    Delete(prefs(), inkroll::PrefKeys::BallSkin);
    SetCoins(c.coins);
    Visit();
    Open(*store);
    EXPECT_EQ(StoreShopper::BuyAffordable(*runner, *store), c.bought) << c.coins;
    EXPECT_EQ(inkroll::CoinManager::totalCoin, c.left) << c.coins;
    EXPECT_EQ(StoreShopper::OwnedJson(&prefs()).str(), c.saved) << c.coins;
    // A second round finds nothing affordable, as what is left is below the next price in each
    // row.
    EXPECT_EQ(StoreShopper::BuyAffordable(*runner, *store), 0) << c.coins;
  }
}

// The whole game from its opening: a player who shops goes through the title's store
// before it starts, and the run it starts plays the ball it bought last.
TEST(ShoppingPlayer, BuysAtTheTitleAndTheRunShowsTheBallBoughtLast) {
  inkroll::scenes::HeadlessGameOptions options;
  options.assets = inkroll::scenes::HeadlessGame::AssetsFromEnvironment();
  inkroll::scenes::HeadlessGame game(options);
  engine::Engine& engine = game.engine();
  // Written before the opening scene loads, so the wallet is already full when the title comes up.
  inkroll::Write(inkroll::Prefs(engine), inkroll::PrefKeys::TotalCoin, 1000);
  inkroll::autoplay::MenuPlayer player(engine);
  player.SetShopping(true);
  game.runner().LoadScene(inkroll::scenes::OpeningScene());
  inkroll::GameManager* run = nullptr;
  // Stops at the first frame with a GameManager object, or after 1800 frames, which leaves run
  // null for the assertion below.
  for (int frame = 0; frame < 60 * 30 && run == nullptr; ++frame) {
    player.BeforeFrame();
    game.runner().Step();
    if (engine.Find("GameManager") != nullptr) run = inkroll::GameManager::Instance(engine);
  }
  ASSERT_NE(run, nullptr) << "the player never started a run";
  game.runner().Step(2);
  EXPECT_EQ(StoreShopper::OwnedJson(inkroll::Prefs(engine)).str(),
            R"({"ownedBalls":[0,1,2,3],"ownedLines":[0],"ballSkin":3,"lineSkin":0})");
  auto* ball = run->player->GetComponent<inkroll::PlayerControl>();
  // Ties the saved choice to what is drawn: ball 3 in the JSON must also be the sprite the player
  // carries.
  EXPECT_EQ(ball->ballSprite->sprite->name, inkroll::art::BallArt::SkinName(3));
}

}  // namespace
