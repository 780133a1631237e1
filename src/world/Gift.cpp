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
  BackManager::Instance(e)->PlaySound("Gift", kSoundVolume);
  EffectsManager::Instance(e)->GetGift(at);
  gameObject().SetActive(false);
  // The burst decides its own number of coins; the count passed is not read.
  BlastCoinCollect::Instance(e)->BoombToCollectCurrency(0, at, CoinManager::Instance(e)->CoinPosition());
}

}  // namespace inkroll
