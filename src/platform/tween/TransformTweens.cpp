#include "platform/tween/TransformTweens.h"

#include <functional>
#include <utility>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Transform.h"
#include "platform/tween/TweenSystem.h"

namespace tween {
namespace {

using engine::Transform;
using engine::Vec3;

// May be null, so callers check the result before use.
TweenSystem* SystemOf(Transform& t) {
  return Tweens(t.gameObject().engine());
}

// One tween of a float or vector property of the transform, read and written through
// member functions. Without a tween system the property takes its end value at once.
template <class T>
Handle Property(Transform& t, T (Transform::*get)() const, void (Transform::*set)(T), T end, float duration,
                bool snapping, std::function<T(Vec3)> shiftOf = {}) {
  TweenSystem* tweens = SystemOf(t);
  if (tweens == nullptr) {
    (t.*set)(end);
    return {};
  }
  Handle h = tweens->To<T>(
      t, [&t, get] { return (t.*get)(); }, [&t, set](T v) { (t.*set)(v); }, end, duration,
      std::move(shiftOf));
  if (snapping) h.SetSnapping();
  return h;
}

// One axis of a position: the other axes follow whatever else moves them meanwhile.
Handle Axis(Transform& t, Vec3 (Transform::*get)() const, void (Transform::*set)(Vec3), float Vec3::*axis,
            float end, float duration, bool snapping, std::function<Vec3(Vec3)> shiftOf) {
  TweenSystem* tweens = SystemOf(t);
  if (tweens == nullptr) {
    Vec3 p = (t.*get)();
    p.*axis = end;
    (t.*set)(p);
    return {};
  }
  Handle h = tweens->To<float>(
      t, [&t, get, axis] { return (t.*get)().*axis; },
      [&t, get, set, axis](float v) {
        Vec3 p = (t.*get)();
        p.*axis = v;
        (t.*set)(p);
      },
      end, duration, [shiftOf = std::move(shiftOf), axis](Vec3 delta) { return shiftOf(delta).*axis; });
  if (snapping) h.SetSnapping();
  return h;
}

// A world position moves with every shift of the world; a local one only on a root
// object, whose local position is its world position.
Vec3 WorldShiftOf(Vec3 delta) {
  return delta;
}
std::function<Vec3(Vec3)> LocalShiftOf(const Transform& t) {
  return [&t](Vec3 delta) { return t.parent() == nullptr ? delta : Vec3{}; };
}

}  // namespace

Handle DOMove(Transform& t, Vec3 end, float duration, bool snapping) {
  return Property<Vec3>(t, &Transform::position, &Transform::SetPosition, end, duration, snapping,
                        WorldShiftOf);
}
Handle DOMoveX(Transform& t, float end, float duration, bool snapping) {
  return Axis(t, &Transform::position, &Transform::SetPosition, &Vec3::x, end, duration, snapping,
              WorldShiftOf);
}
Handle DOMoveY(Transform& t, float end, float duration, bool snapping) {
  return Axis(t, &Transform::position, &Transform::SetPosition, &Vec3::y, end, duration, snapping,
              WorldShiftOf);
}
Handle DOLocalMove(Transform& t, Vec3 end, float duration, bool snapping) {
  return Property<Vec3>(t, &Transform::localPosition, &Transform::SetLocalPosition, end, duration, snapping,
                        LocalShiftOf(t));
}
Handle DOLocalMoveX(Transform& t, float end, float duration, bool snapping) {
  return Axis(t, &Transform::localPosition, &Transform::SetLocalPosition, &Vec3::x, end, duration, snapping,
              LocalShiftOf(t));
}
Handle DOLocalMoveY(Transform& t, float end, float duration, bool snapping) {
  return Axis(t, &Transform::localPosition, &Transform::SetLocalPosition, &Vec3::y, end, duration, snapping,
              LocalShiftOf(t));
}
Handle DOScale(Transform& t, Vec3 end, float duration) {
  return Property<Vec3>(t, &Transform::localScale, &Transform::SetLocalScale, end, duration, false);
}
Handle DOScale(Transform& t, float end, float duration) {
  return DOScale(t, Vec3{end, end, end}, duration);
}
Handle DORotate(Transform& t, float endDegrees, float duration) {
  return Property<float>(t, &Transform::rotation, &Transform::SetRotation, endDegrees, duration, false);
}
Handle DOLocalRotate(Transform& t, float endDegrees, float duration) {
  return Property<float>(t, &Transform::localRotation, &Transform::SetLocalRotation, endDegrees, duration,
                         false);
}

Handle DOShakePosition(Transform& t, float duration, Vec3 strength, int vibrato, float randomness,
                       bool snapping, bool fadeOut) {
  ShakeSettings s;
  s.duration = duration;
  s.strength = strength;
  s.vibrato = vibrato;
  s.randomness = randomness;
  s.snapping = snapping;
  s.fadeOut = fadeOut;
  // Without a tween system there is no shake: the position stays where it is.
  TweenSystem* tweens = SystemOf(t);
  if (tweens == nullptr) return {};
  return tweens->Shake(
      t, [&t] { return t.localPosition(); }, [&t](Vec3 p) { t.SetLocalPosition(p); }, s, LocalShiftOf(t));
}

}  // namespace tween
