/*
 * Checks that the coin counter, the coin flight and the gift burst work together in one small
 * scene. The fixture registers a builder for that scene; loading it creates the objects and fills
 * the references the tests read. Each test saves a coin total, loads the scene, then steps frames
 * and compares the wallet's total, the counter's text and the number of running flights.
 */
#include <gtest/gtest.h>

#include "economy/EconomyFixture.h"
#include "platform/engine/audio/GameAssets.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "scenes/art/ArtLibrary.h"
#include "scenes/prefabs/CoinCounterPrefab.h"
#include "scenes/prefabs/CoinFlightPrefab.h"
#include "scenes/prefabs/GiftBurstPrefab.h"
#include "scenes/prefabs/PanelLayout.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// "Map3" as the lead assembles it, reduced to the coin pieces: a camera, a canvas, the
// counter, the flight and the gift burst.
class CoinPrefabsTest : public economy_test::InMemoryEconomyFixture {
 protected:
  void SetUp() override {
    InMemoryEconomyFixture::SetUp();
    art = &inkroll::art::InstallArt(e);
    inkroll::scenes::InstallPanelLayouts(e, testing_support::GameAssetsDir());
    // The builder runs on load, not here, so the references below are set only after LoadMap and
    // point at the newest scene's objects.
    AddScene("Map3", [this](engine::Engine& en) {
      GameObject& cam = en.CreateObject("Main Camera");
      cam.SetTag("MainCamera");
      camera = &cam.AddComponent<engine::Camera>();
      camera->orthographicSize = 4.8f;
      cam.transform().SetPosition({0, 0, -10});
      GameObject& canvas = en.CreateObject("Canvas");
      canvas.AddComponent<engine::Canvas>();
      auto& rect = engine::RectTransform::Of(canvas);
      auto counter = inkroll::scenes::BuildCoinCounter(en, rect, *art);
      wallet = &counter.wallet;
      text = &counter.totalCoinText;
      tip = &counter.coinTips;
      flight = &inkroll::scenes::BuildCoinFlight(en, rect, *art);
      burst = &inkroll::scenes::BuildGiftBurst(en, *art);
    });
  }
  // The saved total goes into the store before the load, so that the counter starts from it: 90
  // saved shows as "90".
  void LoadMap(int saved) {
    store().SetInt("TotalCoin", saved);
    Load("Map3");
    runner.Step();
  }
  // Looked up through the wallet on each call, so it follows the scene loaded last.
  engine::RectTransform& icon() const {
    return *wallet->gameObject().FindChild("Coin")->GetComponent<engine::RectTransform>();
  }

  inkroll::art::ArtLibrary* art = nullptr;
  engine::Ref<engine::Camera> camera;
  engine::Ref<inkroll::CoinManager> wallet;
  engine::Ref<engine::Text> text;
  engine::Ref<GameObject> tip;
  engine::Ref<inkroll::CoinAnimation> flight;
  engine::Ref<inkroll::BlastCoinCollect> burst;
};

TEST_F(CoinPrefabsTest, TheWalletsFlightsLandOnTheCounterIcon) {
  for (const engine::Screen screen : {engine::Screen{1080, 1920}, engine::Screen{1080, 2340}}) {
    SCOPED_TRACE(screen.height);
    e.screen() = screen;
    LoadMap(0);
    // The inset is measured from the top right corner, with y up, so the target moves with the
    // screen's size.
    const Vec2 target{static_cast<float>(screen.width) - inkroll::CoinManager::kFlightTargetInset.x,
                      static_cast<float>(screen.height) - inkroll::CoinManager::kFlightTargetInset.y};
    EXPECT_TRUE(icon().ContainsScreenPoint(target));
    const auto corners = icon().ScreenCorners();
    // The taller screen only has to keep the target inside the icon; the exact centre is required
    // at 1920 high.
    if (screen.height == 1920) {
      EXPECT_EQ((corners[0] + corners[2]) * 0.5f, target) << "on the reference screen, centred";
    }
  }
}

TEST_F(CoinPrefabsTest, AGainFliesToTheCounterWhichCountsUp) {
  LoadMap(90);
  EXPECT_EQ(text->text(), "90");
  EXPECT_FALSE(tip->activeSelf());
  inkroll::CoinManager::CoinCount(e, 10);
  runner.Step();
  EXPECT_EQ(flight->runningFlights(), 1u);
  EXPECT_GT(flight->transform().childCount(), 0u);
  runner.StepSeconds(2.5f);
  EXPECT_EQ(flight->runningFlights(), 0u);
  EXPECT_EQ(flight->transform().childCount(), 0u);
  EXPECT_EQ(text->text(), "100");
}

TEST_F(CoinPrefabsTest, AGiftBurstHeadsBesideTheCounterAndPaysTheMapsCoins) {
  LoadMap(0);
  for (const float zoom : {4.8f, 12.96f}) {  // the camera's nearest and farthest view
    camera->orthographicSize = zoom;
    // The wallet gives a world position, so it is projected back to pixels to compare it at both
    // zooms with one fixed screen point.
    const Vec3 screen = camera->WorldToScreenPoint(wallet->CoinPosition());
    EXPECT_LT(Vec2::Distance(screen.xy(), Vec2{880, 1820}), 150.0f) << zoom;
  }
  burst->BoombToCollectCurrency(0, {2, -1, 0}, wallet->CoinPosition());
  // Stops at the first frame that pays anything, or after 100 frames. It relies on the total
  // starting at 0, which LoadMap(0) saves.
  for (int frame = 0; frame < 100 && inkroll::CoinManager::totalCoin == 0; ++frame) runner.Step();
  EXPECT_GE(inkroll::CoinManager::totalCoin, 3);
  EXPECT_LE(inkroll::CoinManager::totalCoin, 7);
  // One more frame gives a flight for the newly paid coins the chance to start, so the zero below
  // means something.
  runner.Step();
  EXPECT_EQ(flight->runningFlights(), 0u) << "the burst's coins are not flown a second time";
  runner.StepSeconds(1.1f);  // the count
  EXPECT_EQ(text->text(), std::to_string(inkroll::CoinManager::totalCoin));
}

}  // namespace
