/*
 * Builds the drawn road as a chain of points, each carrying the last one forward by a limited
 * slope, so BeginStroke has to come before NextPoint. The height lookups read the same chain and
 * rely on its x order.
 */
#include "autoplay/LinePlanner.h"

#include <algorithm>

namespace inkroll::autoplay {

engine::Vec2 LinePlanner::BeginStroke(const BallState& ball) {
  head_ = {ball.position.x - strokeStartBack, ball.position.y - supportGap - 0.05f};
  points_.assign(1, head_);
  return head_;
}

engine::Vec2 LinePlanner::NextPoint(const BallState& ball) {
  const float x = ball.position.x + lead;
  const float dx = x - head_.x;
  if (dx <= 0.0f) return head_;  // the ball rolled back: keep the head where it is
  // The slope is height per unit forward: with the default limits a slope of 2 is cut to 1, so 0.5
  // forward climbs 0.5.
  const float step = std::clamp(slope, -maxDropSlope, maxClimbSlope) * dx;
  head_ = {x, head_.y + step};
  points_.push_back(head_);
  return head_;
}

float LinePlanner::HeadSlope() const {
  const float back = head_.x - 1.0f;
  if (points_.empty() || points_.front().x > back) return 0.0f;
  return head_.y - LineHeightAt(back);
}

void LinePlanner::Shift(float dx) {
  head_.x += dx;
  for (engine::Vec2& p : points_) p.x += dx;
}

float LinePlanner::LineHeightAt(float x) const {
  if (points_.empty()) return head_.y;
  if (x <= points_.front().x) return points_.front().y;
  // The checks around this search keep `after` off both ends, so `after - 1` exists.
  const auto after = std::lower_bound(points_.begin(), points_.end(), x,
                                      [](const engine::Vec2& p, float v) { return p.x < v; });
  if (after == points_.end()) return points_.back().y;
  const engine::Vec2 a = *(after - 1);
  const engine::Vec2 b = *after;
  return b.x > a.x ? a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x) : b.y;
}

}  // namespace inkroll::autoplay
