#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "economy/EconomyFixture.h"
#include "platform/engine/audio/GameAssets.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/RenderSystem.h"
#include "platform/engine/render/SpriteRenderer.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/InstallUi.h"
#include "scenes/art/ArtLibrary.h"
#include "scenes/art/ContactSheet.h"
#include "scenes/prefabs/CoinCounterPrefab.h"
#include "scenes/prefabs/CoinFlightPrefab.h"
#include "scenes/prefabs/GiftBurstPrefab.h"
#include "scenes/prefabs/PanelLayout.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// The coin effects drawn headless at 1080 x 1920 over the first map's scenery: a gain
// flying to the counter, and a gift's coins bursting. The pictures go to
// INKROLL_SCREENSHOT_DIR when set (docs/images when refreshing the docs), otherwise to a
// temporary folder.
class CoinScreenshotTest : public economy_test::InMemoryEconomyFixture {
 protected:
  void SetUp() override {
    InMemoryEconomyFixture::SetUp();
    auto& art = inkroll::art::InstallArt(e);
    inkroll::scenes::InstallPanelLayouts(e, testing_support::GameAssetsDir());

    GameObject& cam = e.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<engine::Camera>().orthographicSize = 4.8f;
    cam.transform().SetPosition({2.7f, 4.0f, -10.0f});
    Scenery(art, "map1/sky", {2.7f, 4.0f, 6.0f}, "Background").transform().SetLocalScale({20.0f, 1.0f, 1.0f});
    Scenery(art, "map1/back", {-2.0f, 0.0f, 5.0f}, "Background");
    Scenery(art, "map1/ground", {-2.0f, -1.6f, 4.0f}, "Default");

    GameObject& canvas = e.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& rect = engine::RectTransform::Of(canvas);
    wallet = &inkroll::scenes::BuildCoinCounter(e, rect, art).wallet;
    inkroll::scenes::BuildCoinFlight(e, rect, art);
    burst = &inkroll::scenes::BuildGiftBurst(e, art);
    store().SetInt("TotalCoin", 1250);
    runner.Step();
  }
  GameObject& Scenery(inkroll::art::ArtLibrary& art, const char* sprite, Vec3 at, const char* layer) {
    GameObject& obj = e.CreateObject(sprite);
    obj.transform().SetPosition(at);
    auto& r = obj.AddComponent<engine::SpriteRenderer>();
    r.sprite = art.Get(sprite);
    r.sortingLayerName = layer;
    return obj;
  }
  // Draws the current state once. The scene runs without drawing until then, which keeps
  // the test fast.
  engine::Image Shoot(const char* file) {
    engine::RenderSystem& render = engine::InstallRender(e, nullptr, 1080, 1920);
    engine::AppPaths paths;
    paths.assets = std::getenv("INKROLL_ASSETS") ? std::getenv("INKROLL_ASSETS") : INKROLL_BUILD_ASSETS_DIR;
    engine::InstallUi(e, paths);
    render.Render(e);
    engine::Image frame = render.ReadFrame();
    EXPECT_TRUE(testing_support::SaveScreenshot(frame, file, temp.path()));
    return frame;
  }
  // Coin-gold pixels in the rectangle (rows from the top); the scenery has none.
  static int Gold(const engine::Image& frame, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const std::size_t i = (static_cast<std::size_t>(y) * frame.width + x) * 4;
        const int r = frame.rgba[i], g = frame.rgba[i + 1], b = frame.rgba[i + 2];
        if (r > 220 && g > 140 && g < 215 && b < 110) ++n;
      }
    }
    return n;
  }

  testing_support::TempDir temp;
  engine::Ref<inkroll::CoinManager> wallet;
  engine::Ref<inkroll::BlastCoinCollect> burst;
};

TEST_F(CoinScreenshotTest, AGainFliesUpToTheCounter) {
  inkroll::CoinManager::CoinCount(e, 35);
  runner.StepSeconds(0.55f);
  // Coins stream between the source (540, 1344 from the top) and the counter (880, 100).
  EXPECT_GT(Gold(Shoot("coins-flying.png"), 300, 150, 1080, 1500), 2000);
}

TEST_F(CoinScreenshotTest, AGiftBurstsIntoCoins) {
  burst->BoombToCollectCurrency(0, {2.7f, 2.5f, 0.0f}, wallet->CoinPosition());
  runner.StepSeconds(0.45f);  // the coins hang around the gift
  // Around the gift: 1.5 units below the view's centre, 1.2 units of burst at 200 px a unit.
  EXPECT_GT(Gold(Shoot("gift-burst.png"), 300, 1020, 780, 1500), 1000);
}

}  // namespace
