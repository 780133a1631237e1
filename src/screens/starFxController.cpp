/*
 * Runs a countdown that shows one star each time it expires; Reset rearms it and can restart a
 * finished or half-done display.
 */
#include "screens/starFxController.h"

#include <algorithm>

#include "presentation/BackManager.h"

namespace inkroll {

void starFxController::Reset(int num) {
  // The clamp keeps Update's index inside starFX, since currentEa stays below ea there.
  ea = std::clamp(num, 0, kStarCount);
  for (const auto& star : starFX) {
    if (engine::GameObject* s = star.Get()) s->SetActive(false);
  }
  currentEa = 0;
  isEnd = false;
  currentDelay = delay;
}

void starFxController::Update() {
  if (isEnd) return;
  currentDelay -= engine().time().deltaTime();
  if (currentDelay > 0.0f) return;
  // With ea at 0 the first expiry lands here and ends without star or sound.
  if (currentEa == ea) {
    isEnd = true;
    currentEa = 0;
    currentDelay = delay;
    return;
  }
  currentDelay = delay;
  if (BackManager* music = BackManager::Instance(engine())) music->PlaySound("star", kStarVolume);
  if (engine::GameObject* star = starFX[static_cast<std::size_t>(currentEa)].Get()) star->SetActive(true);
  currentEa += 1;
}

}  // namespace inkroll
