#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"

namespace vcam {

// The lens a virtual camera gives the main camera.
struct LensSettings {
  float orthographicSize = 5.0f;  // half the view height, world units
};

// A camera position and lens that the main camera takes on while this is the live virtual
// camera (the active one with the highest priority; the later created wins a tie). Every
// frame, after all LateUpdates, the virtual camera system moves this object to follow
// `follow` (through a FramingTransposer on the same object, if any) and copies its position
// (x, y; the main camera keeps its own z) and lens to the main camera. So a lens size
// written during a frame is what the main camera holds from the next frame on.
class VirtualCamera : public engine::Component {
 public:
  engine::Ref<engine::Transform> follow;
  LensSettings lens;
  int priority = 10;

  void SetFollow(engine::Transform* target) { follow = target; }
  void SetFollow(engine::GameObject* target);

  // Forget the damping history: the next update places the camera exactly.
  void PreviousStateIsValid(bool valid) { previousValid_ = valid; }
  bool previousStateIsValid() const { return previousValid_; }

 protected:
  void OnEnable() override { previousValid_ = false; }

 private:
  bool previousValid_ = false;
};

}  // namespace vcam
