#pragma once

#include "platform/engine/core/Color.h"
#include "platform/engine/core/Component.h"

namespace engine {

enum class Light2DType {
  Global,  // lights the whole scene
  Point,   // lights a disc of `radius` around the object, fading out to its edge
};

// Light that tints the world (the user interface is not lit). With no active light the
// world shows its own colours. Otherwise every pixel of the world is multiplied by the sum
// of the lights reaching it (colour x intensity): 1 leaves a colour as it is, less darkens,
// more than 1 brightens toward white.
class Light2D : public Component {
 public:
  Light2DType lightType = Light2DType::Global;
  Color color = Color::White();
  float intensity = 1.0f;
  float radius = 5.0f;   // Point: world units
  float falloff = 0.6f;  // Point: share of the radius over which the light fades, 0..1
};

}  // namespace engine
