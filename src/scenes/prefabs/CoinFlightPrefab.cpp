/*
 * Prepares the look of one flying coin as a template and configures the component that sends such
 * coins across the canvas.
 */
#include "scenes/prefabs/CoinFlightPrefab.h"

#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/UIImage.h"

namespace inkroll::scenes {

engine::TemplateRef CoinFlightTemplate(art::ArtLibrary& art) {
  engine::SpriteRef sprite = art.Get("coin/gold");
  // The sprite is captured by value because the template can be run after this function has
  // returned.
  return engine::MakeTemplate("FlyingCoin", [sprite](engine::GameObject& coin) {
    engine::RectTransform::Of(coin).SetSizeDelta({kFlightCoinSize, kFlightCoinSize});
    auto& image = coin.AddComponent<engine::UIImage>();
    image.sprite = sprite;
    image.preserveAspect = true;
    image.raycastTarget = false;
  });
}

CoinAnimation& BuildCoinFlight(engine::Engine& engine, engine::RectTransform& canvas, art::ArtLibrary& art) {
  engine::GameObject& holder = engine.CreateObject("CoinAnimation", &canvas.transform());
  engine::RectTransform::Of(holder).Fill();
  auto& flight = holder.AddComponent<CoinAnimation>();
  // Speed and scatter are in pixels and need the screen's scale; at half the reference height they
  // become 500 and 30. The coin's size is in canvas units and is not scaled here. The scale is
  // read once, at build time.
  const float screenScale = engine::Canvas::ScaleFor(engine.screen());
  flight.coinTemplates = {CoinFlightTemplate(art)};
  flight.mRate = kFlightRate;
  flight.mMoveSpeed = kFlightMoveSpeed * screenScale;
  flight.mMoveSpeedCurve = kFlightCurve;
  flight.mRotateSpeed = kFlightRotateSpeed;
  flight.startRangeOffect = kFlightScatter * screenScale;
  return flight;
}

}  // namespace inkroll::scenes
