#pragma once

#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"

namespace inkroll {

// Map 10's sky: every 10 seconds of running time the next particle set takes over,
// wrapping around to the first.
class EnvMap10 : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> particleList;
  int playIndex = 0;
  bool isPause = false;
  float timer = 0.0f;
  float totalTime = 0.0f;

  void ChangeParticle();

 protected:
  void FixedUpdate() override;
};

}  // namespace inkroll
