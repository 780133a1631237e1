/*
 * Builds the counter panel and the tip panel as siblings under the canvas, then gives the wallet
 * on the counter's root its references to both.
 */
#include "scenes/prefabs/CoinCounterPrefab.h"

#include "scenes/prefabs/PanelBuilder.h"

namespace inkroll::scenes {

CoinCounterObjects BuildCoinCounter(engine::Engine& engine, engine::RectTransform& canvas,
                                    art::ArtLibrary& art) {
  const BuiltPanel counter = PanelBuilder::Build(engine, art, "CoinCounter", canvas.transform());
  auto& text = counter.Get<engine::Text>("TotalCoin");
  // Built after the counter, so the tip also draws above it.
  engine::GameObject& tip = PanelBuilder::Build(engine, art, "CoinTips", canvas.transform()).root();
  auto& wallet = counter.root().AddComponent<CoinManager>();
  wallet.totalCoinText = &text;
  wallet.coinTips = &tip;
  return {counter.root(), wallet, text, tip};
}

}  // namespace inkroll::scenes
