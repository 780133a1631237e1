#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Transform.h"

namespace inkroll {

// Marks the finish object (tagged "End", with the trigger the ball enters). `flag` is the
// flag graphic, which the ball slides to its own height before the level-complete screen.
class End : public engine::Component {
 public:
  engine::Ref<engine::Transform> flag;
};

}  // namespace inkroll
