/*
 * Turns the header's burst constants into a ready effect: one function describes a single coin,
 * the other creates the effect's object, copies the timings onto it and hands it that coin
 * description.
 */
#include "scenes/prefabs/GiftBurstPrefab.h"

#include "platform/engine/render/SpriteRenderer.h"

namespace inkroll::scenes {

engine::TemplateRef BurstCoinTemplate(art::ArtLibrary& art) {
  // Looked up once and captured by value, so the builder keeps its own sprite reference and does
  // not touch the art library.
  engine::SpriteRef sprite = art.Get("coin/gold");
  return engine::MakeTemplate("BurstCoin", [sprite](engine::GameObject& coin) {
    coin.transform().SetLocalScale({kBurstCoinScale, kBurstCoinScale, 1.0f});
    auto& renderer = coin.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.sortingLayerName = "Effects";
    renderer.sortingOrder = kBurstCoinOrder;
  });
}

BlastCoinCollect& BuildGiftBurst(engine::Engine& engine, art::ArtLibrary& art) {
  auto& burst = engine.CreateObject("BlastCoinCollect").AddComponent<BlastCoinCollect>();
  burst.range = kBurstRange;
  burst.timeToBoom = kBurstTimeToBoom;
  burst.timeToStop = kBurstTimeToStop;
  burst.timeToCollect = kBurstTimeToCollect;
  burst.coin = BurstCoinTemplate(art);
  return burst;
}

}  // namespace inkroll::scenes
