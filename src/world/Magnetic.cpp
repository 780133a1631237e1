/*
 * Turns the circle trigger's events into two effects: a tagged object that enters is tweened
 * toward the magnet, and an exit casts a ray straight down for a drawn line. Start looks up the
 * ball controller on the parent, which the exit handler needs in order to push.
 */
#include "world/Magnetic.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/tween/TransformTweens.h"
#include "run/PlayerControl.h"

namespace inkroll {

void Magnetic::Start() {
  engine::Transform* parent = transform().parent();
  player = parent != nullptr ? parent->gameObject().GetComponent<PlayerControl>() : nullptr;
}

// The angle between the normal and straight up: (0, 1) gives 0 and (1, 1) gives 45. The clamp
// keeps a rounded quotient such as 1.0000001 from making acos return NaN, and a zero normal counts
// as flat.
float Magnetic::SlopeOf(engine::Vec2 normal) {
  const float length = normal.Length();
  if (length == 0.0f) return 0.0f;
  const float cosine = std::clamp(normal.y / length, -1.0f, 1.0f);
  const float degrees = std::acos(cosine) * 180.0f / std::numbers::pi_v<float>;
  // Rounded to kSlopeResolution, so that a line drawn at exactly a limit reads as that
  // limit rather than a hair on either side of it after the float geometry.
  return std::round(degrees / kSlopeResolution) * kSlopeResolution;
}

void Magnetic::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!other.gameObject().CompareTag("Props")) return;
  tween::DOMove(other.transform(), transform().position(), kPullSeconds);
}

// The leaving object is not examined, so an untagged one also sets off the probe.
void Magnetic::OnTriggerExit2D(engine::Collider2D& /*other*/) {
  const engine::PhysicsWorld* world = engine().GetSystem<engine::PhysicsWorld>();
  PlayerControl* ball = player.Get();
  if (world == nullptr || ball == nullptr) return;
  const std::uint32_t lines = engine().layers().GetMask({"Line"});
  if (lines == 0) return;
  const engine::Vec3 p = transform().position();
  const engine::RaycastHit2D hit = world->Raycast({p.x, p.y}, {0.0f, -1.0f}, kProbeLength, lines);
  if (!hit) return;
  const float slope = SlopeOf(hit.normal);
  if (slope > kMinSlope && slope < kMaxSlope) ball->DirUpPower(slope);
}

}  // namespace inkroll
