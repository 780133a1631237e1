/*
 * Projects the object through the main camera in every update, so the marker follows movement of
 * either one.
 */
#include "screens/UIObstaclePanel.h"

#include "platform/engine/render/Camera.h"

namespace inkroll {

engine::Vec3 UIObstaclePanel::ObstaclePosition() const {
  const engine::Camera* cam = engine::Camera::main(engine());
  const engine::Transform* target = Obstacle.Get();
  if (cam == nullptr || target == nullptr) return {};
  return cam->WorldToScreenPoint(target->position());
}

void UIObstaclePanel::Update() {
  engine::Transform* marker = tip.Get();
  if (marker == nullptr) return;
  const engine::Vec3 s = ObstaclePosition();
  // The projected depth is dropped; only x and y place the marker.
  marker->SetPosition({s.x, s.y, 0.0f});
}

}  // namespace inkroll
