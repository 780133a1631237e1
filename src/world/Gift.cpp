#include "world/Gift.h"

#include "economy/BlastCoinCollect.h"
#include "economy/CoinManager.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/physics/Collider2D.h"
#include "presentation/BackManager.h"
#include "world/EffectsManager.h"

namespace inkroll {

void Gift::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  engine::Engine& e = engine();
  const engine::Vec3 at = transform().position();
  if (BackManager* music = BackManager::Instance(e)) music->PlaySound("Gift", kSoundVolume);
  if (EffectsManager* effects = EffectsManager::Instance(e)) effects->GetGift(at);
  gameObject().SetActive(false);
  // The burst decides its own number of coins; the count passed is not read.
  // Without a counter in the scene the coins gather where they burst.
  if (BlastCoinCollect* burst = BlastCoinCollect::Instance(e)) {
    const CoinManager* wallet = CoinManager::Instance(e);
    burst->BoombToCollectCurrency(0, at, wallet != nullptr ? wallet->CoinPosition() : at);
  }
}

}  // namespace inkroll
