#pragma once

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/ui/RectTransform.h"

namespace inkroll {

// The hint a run shows from the touch that starts the ball until a stroke first carries it:
// a line of text in the start prompt's place and a hand on the screen where a finger forms
// the road just under the ball, sliding right as a stroke does. It hides while a finger is
// down, whenever the ball is not in motion, and for good once the ball has ridden a line
// (a first stroke that missed the ball leaves it showing).
class StrokeHint : public engine::Component {
 public:
  // How far under the ball's centre, and how far behind it, the hand's road forms.
  static constexpr float kRoadBelowBall = 0.45f;
  static constexpr float kStartBehindBall = 1.2f;
  static constexpr float kSlideUnits = 1.5f;    // world units the hand slides right
  static constexpr float kSlideSeconds = 1.4f;  // one slide, then it starts again

  engine::Ref<engine::GameObject> hint;     // the text band and the hand, shown together
  engine::Ref<engine::RectTransform> hand;  // anchored at the canvas centre
  engine::Ref<engine::RectTransform> canvas;

 private:
  bool ridden_ = false;  // the ball has been on a line in this scene

 protected:
  void Update() override;
};

}  // namespace inkroll
