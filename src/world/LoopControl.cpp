#include "world/LoopControl.h"

#include "run/GameManager.h"
#include "world/ObstacleManager.h"

namespace inkroll {

void LoopControl::Update() {
  if (GameManager::isStart) LoopBG();
}

void LoopControl::LoopBG() {
  const GameManager* gm = GameManager::Instance(engine());
  if (gm == nullptr) return;
  // Read both before spawning: a spawn never changes the progress, but the checks below
  // must see the values of this frame.
  const float progress = gm->nowDistance;
  const float distance = gm->distance;
  if (progress > intervalCount * kHalfLeap) {
    // The leap is counted along the track; the world may have been shifted since it began.
    transform().SetLocalPosition({gm->WorldX(static_cast<double>(intervalCount * kHalfLeap)), 0.0f, 0.0f});
    intervalCount += kIntervalStep;
    if (progress < distance - kObstacleCutOff) {
      if (ObstacleManager* spawner = ObstacleManager::Instance(engine())) spawner->SpawnObstacle();
    }
  }
  if (!isSpawnGift && progress > static_cast<float>(giftCount) * kGiftSpacing) {
    isSpawnGift = true;
    ++giftCount;
    if (ObstacleManager* spawner = ObstacleManager::Instance(engine())) spawner->SpawnGift();
  }
}

}  // namespace inkroll
