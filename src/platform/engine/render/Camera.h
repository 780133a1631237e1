#pragma once

#include "platform/engine/core/Color.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Vec2.h"
#include "platform/engine/core/Vec3.h"

namespace engine {

// An orthographic camera looking down the +z axis from its object's position. It shows
// 2 x orthographicSize world units of height; the width follows the screen's shape.
// Screen points are pixels with the origin at the bottom left of engine.screen().
class Camera : public Component {
 public:
  float orthographicSize = 5.0f;  // half the view height, world units
  Color backgroundColor = Color::FromBytes(49, 77, 121);

  // The camera the world is drawn through: the first active one tagged "MainCamera", else
  // the first active camera; nullptr when there is none.
  static Camera* main(const Engine& engine);

  // World units per pixel and back, at the current screen size.
  float pixelsPerUnit() const;
  float aspect() const;   // screen width / height
  Vec2 viewSize() const;  // visible width and height, world units

  // Pixels (x, y) and, in z, the point's distance in front of the camera along z.
  Vec3 WorldToScreenPoint(Vec3 world) const;
  // The world point under a pixel; z of the input is the distance in front of the camera.
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  // 0..1 viewport coordinates (0, 0 bottom left).
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
};

}  // namespace engine
