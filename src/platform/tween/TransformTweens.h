#pragma once

#include "platform/engine/core/Vec3.h"
#include "platform/tween/Handle.h"
#include "platform/tween/ShakeTween.h"

namespace engine {
class Transform;
}

namespace tween {

// Tweens of a transform, bound to it (they stop quietly when its object is destroyed) and
// run by its engine's tween system. Each starts from the transform's value once its delay
// has passed. Positions and rotations are world values unless the name says Local.

Handle DOMove(engine::Transform& transform, engine::Vec3 end, float duration, bool snapping = false);
Handle DOMoveX(engine::Transform& transform, float end, float duration, bool snapping = false);
Handle DOMoveY(engine::Transform& transform, float end, float duration, bool snapping = false);
Handle DOLocalMove(engine::Transform& transform, engine::Vec3 end, float duration, bool snapping = false);
Handle DOLocalMoveX(engine::Transform& transform, float end, float duration, bool snapping = false);
Handle DOLocalMoveY(engine::Transform& transform, float end, float duration, bool snapping = false);
Handle DOScale(engine::Transform& transform, engine::Vec3 end, float duration);
Handle DOScale(engine::Transform& transform, float end, float duration);  // the same on x, y and z
// z rotation in degrees, taken the way the numbers say (360 turns a full circle).
Handle DORotate(engine::Transform& transform, float endDegrees, float duration);
Handle DOLocalRotate(engine::Transform& transform, float endDegrees, float duration);

// Shakes the local position (see ShakeSettings; the shake draws its path from the
// engine's random numbers and ends back where it started).
Handle DOShakePosition(engine::Transform& transform, float duration, engine::Vec3 strength, int vibrato = 10,
                       float randomness = 90.0f, bool snapping = false, bool fadeOut = true);

}  // namespace tween
