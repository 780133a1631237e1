#pragma once

#include "platform/engine/core/Component.h"

namespace inkroll {

// A marker behaviour some scene decorations carry; it has no fields and does nothing.
class FloatingObj : public engine::Component {};

}  // namespace inkroll
