/*
 * Converts between world units, screen pixels and 0..1 viewport coordinates, and picks the camera
 * to draw through. The conversions share one scale, pixelsPerUnit, taken from the screen height,
 * so x and y scale alike, and the viewport functions go through the pixel ones. Screen size and
 * object position are read on each call, so results follow a resize or a move at once.
 */
#include "platform/engine/render/Camera.h"

#include <algorithm>

#include "platform/engine/core/Engine.h"

namespace engine {

namespace {
// Floor for orthographicSize, so a zero or negative size neither divides by zero nor mirrors the
// view.
constexpr float kMinOrthographicSize = 1e-4f;
}

Camera* Camera::main(const Engine& engine) {
  const auto cameras = engine.FindObjectsOfType<Camera>();
  Camera* first = nullptr;
  for (Camera* c : cameras) {
    if (!c->enabled()) continue;
    if (c->gameObject().CompareTag("MainCamera")) return c;
    if (first == nullptr) first = c;
  }
  return first;
}

float Camera::aspect() const {
  const Screen& s = engine().screen();
  return s.height > 0 ? static_cast<float>(s.width) / static_cast<float>(s.height) : 1.0f;
}

// A screen 1080 pixels high with orthographicSize 5 gives 1080 / 10 = 108.
float Camera::pixelsPerUnit() const {
  const Screen& s = engine().screen();
  return static_cast<float>(s.height) / (2.0f * std::max(orthographicSize, kMinOrthographicSize));
}

Vec2 Camera::viewSize() const {
  const float h = 2.0f * std::max(orthographicSize, kMinOrthographicSize);
  return {h * aspect(), h};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Screen& s = engine().screen();
  const Vec3 eye = transform().position();
  const float ppu = pixelsPerUnit();
  return {(world.x - eye.x) * ppu + s.width * 0.5f, (world.y - eye.y) * ppu + s.height * 0.5f,
          world.z - eye.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  const Screen& s = engine().screen();
  const Vec3 eye = transform().position();
  const float ppu = pixelsPerUnit();
  return {(screen.x - s.width * 0.5f) / ppu + eye.x, (screen.y - s.height * 0.5f) / ppu + eye.y,
          eye.z + screen.z};
}

// An axis without pixels reads 0 instead of dividing by zero.
Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Screen& s = engine().screen();
  const Vec3 p = WorldToScreenPoint(world);
  return {s.width > 0 ? p.x / s.width : 0.0f, s.height > 0 ? p.y / s.height : 0.0f, p.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  const Screen& s = engine().screen();
  return ScreenToWorldPoint({viewport.x * s.width, viewport.y * s.height, viewport.z});
}

}  // namespace engine
