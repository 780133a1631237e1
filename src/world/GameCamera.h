#pragma once

#include "foundation/Singleton.h"
#include "platform/engine/core/Ref.h"
#include "platform/vcam/FramingTransposer.h"
#include "platform/vcam/VirtualCamera.h"

namespace inkroll {

// Zooms the map's virtual camera out as the ball climbs, within a limit set by the screen's
// shape, and offers a short shake. Following the ball is the framing component's job.
class GameCamera : public Singleton<GameCamera> {
 public:
  static constexpr float kMinOrthographicSize = 4.8f;

  bool _isCanShake = true;
  float orthographicsize = 9.6f;
  float init_aspect_ratio = 0.56f;
  float screenHeight = 0.0f;
  float screenWidth = 0.0f;
  float fact_aspect_ratio = 0.0f;
  float maxOrthographicSize = kMinOrthographicSize;
  engine::Ref<vcam::VirtualCamera> virtualCamera;

  // Shakes the camera once; ignored while a shake is running.
  void Shake();

 protected:
  void Awake() override { _isCanShake = true; }
  void Start() override;
  void Update() override;
  void LateUpdate() override;
};

}  // namespace inkroll
