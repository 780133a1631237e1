#include "autoplay/LinePlanner.h"

#include <algorithm>

namespace inkroll::autoplay {

engine::Vec2 LinePlanner::BeginStroke(const BallState& ball) {
  head_ = {ball.position.x - strokeStartBack, ball.position.y - supportGap - 0.05f};
  return head_;
}

engine::Vec2 LinePlanner::NextPoint(const BallState& ball) {
  const float x = ball.position.x + lead;
  const float dx = x - head_.x;
  if (dx <= 0.0f) return head_;  // the ball rolled back: keep the head where it is
  const float step = std::clamp(GoalLineHeight() - head_.y, -maxDropSlope * dx, maxClimbSlope * dx);
  head_ = {x, head_.y + step};
  return head_;
}

}  // namespace inkroll::autoplay
