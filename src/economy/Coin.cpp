/*
 * Projects a coin's spin onto the flat world through cosines: 60 degrees about y halves its width,
 * 120 mirrors it.
 */
#include "economy/Coin.h"

#include <cmath>
#include <numbers>

namespace inkroll {

void Coin::ApplyRotation() const {
  engine::Transform* t = mTransform.Get();
  if (t == nullptr) return;
  constexpr float kRadians = std::numbers::pi_v<float> / 180.0f;
  t->SetLocalRotation(mRotation.z);
  t->SetLocalScale({std::cos(mRotation.y * kRadians), std::cos(mRotation.x * kRadians), 1.0f});
}

}  // namespace inkroll
