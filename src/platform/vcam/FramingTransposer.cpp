#include "platform/vcam/FramingTransposer.h"

#include <algorithm>
#include <cmath>

namespace vcam {

namespace {

// Damping times are the seconds in which 99 % of a gap is closed.
constexpr float kResidual = 0.01f;

float DampShare(float damping, float dt) {
  if (damping <= 0.0f) return 1.0f;
  return 1.0f - std::pow(kResidual, dt / damping);
}

// How far the framing point must move along one axis so that the target is back inside
// the dead zone (half extent `half`) around it.
float OutsideDeadZone(float gap, float half) {
  if (gap > half) return gap - half;
  if (gap < -half) return gap + half;
  return 0.0f;
}

}  // namespace

engine::Vec2 FramingTransposer::DesiredCameraPosition(engine::Vec2 target, float orthographicSize,
                                                      float aspect) const {
  const engine::Vec2 t = target + trackedObjectOffset;
  const float halfH = orthographicSize;
  const float halfW = orthographicSize * aspect;
  // screenX 0 is the left edge (camera x - halfW); screenY 0 is the top edge (camera y + halfH),
  // or the lower edge of what covers the top.
  const float inset = std::clamp(screenTopInset, 0.0f, 1.0f);
  const float fromTop = inset + screenY * (1.0f - inset);
  return {t.x + halfW * (1.0f - 2.0f * screenX), t.y + halfH * (2.0f * fromTop - 1.0f)};
}

engine::Vec2 FramingTransposer::Step(engine::Vec2 camera, engine::Vec2 target, float orthographicSize,
                                     float aspect, float dt, bool snap) const {
  const engine::Vec2 desired = DesiredCameraPosition(target, orthographicSize, aspect);
  if (snap) return desired;
  const engine::Vec2 gap = desired - camera;
  // A zone of share z of the screen reaches z x half the view each side of the point.
  const float halfZoneW = std::clamp(deadZoneWidth, 0.0f, 2.0f) * orthographicSize * aspect;
  const float halfZoneH = std::clamp(deadZoneHeight, 0.0f, 2.0f) * orthographicSize;
  const engine::Vec2 move{OutsideDeadZone(gap.x, halfZoneW), OutsideDeadZone(gap.y, halfZoneH)};
  return {camera.x + move.x * DampShare(xDamping, dt), camera.y + move.y * DampShare(yDamping, dt)};
}

}  // namespace vcam
