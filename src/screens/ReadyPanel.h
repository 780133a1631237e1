#pragma once

#include "platform/engine/core/Component.h"

namespace inkroll {

// The start prompt. It sits on the prompt object, so it acts only while the prompt shows:
// a pointer that is down, newly pressed or still held from before, starts the run.
class ReadyPanel : public engine::Component {
 protected:
  void Update() override;
};

}  // namespace inkroll
