#include "autoplay/AutoplayBot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/RectTransform.h"
#include "run/GameManager.h"
#include "run/LineDrawer.h"
#include "run/PlayerControl.h"
#include "screens/UIMain.h"

namespace inkroll::autoplay {
namespace {

// Keep the finger this many pixels inside the drawing area's edges.
constexpr float kEdgeMargin = 6.0f;
// The road stays this far under the highest height the finger reaches.
constexpr float kReachMargin = 0.3f;
// A flight that has not reached its catch by then is caught where the ball is.
constexpr float kLongestFlight = 2.0f;
// A ball this far under where its line would hold it has fallen past the line.
constexpr float kUnderLine = 0.3f;

}  // namespace

bool AutoplayBot::FingerFor(engine::Vec2 linePoint, engine::Vec2& screen) const {
  const LineDrawer* drawer = LineDrawer::Instance(engine_);
  const engine::RectTransform* cell = drawer != nullptr ? drawer->cell.Get() : nullptr;
  engine::Vec2 p;
  if (cell == nullptr || !drawer->ScreenPointFor(linePoint, p)) return false;
  const auto corners = cell->ScreenCorners();
  float minX = corners[0].x;
  float maxX = corners[0].x;
  float minY = corners[0].y;
  float maxY = corners[0].y;
  for (const auto& c : corners) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  screen = {std::clamp(p.x, minX + kEdgeMargin, maxX - kEdgeMargin),
            std::clamp(p.y, minY + kEdgeMargin, maxY - kEdgeMargin)};
  return true;
}

float AutoplayBot::ReachableHeight() const {
  const LineDrawer* drawer = LineDrawer::Instance(engine_);
  const engine::RectTransform* cell = drawer != nullptr ? drawer->cell.Get() : nullptr;
  LineDrawer::StrokeFrame frame;
  if (cell == nullptr || !drawer->CurrentFrame(frame) || frame.pixelsPerUnit <= 0.0f)
    return std::numeric_limits<float>::quiet_NaN();
  float top = cell->ScreenCorners()[0].y;
  for (const auto& c : cell->ScreenCorners()) top = std::max(top, c.y);
  // The inverse of LineDrawer::ScreenPointFor's height at the finger's highest place.
  const float fingerY =
      (top - kEdgeMargin - static_cast<float>(engine_.screen().height) * 0.5f) / frame.pixelsPerUnit +
      frame.y;
  return LineDrawer::LineY(fingerY, frame.orthographicSize) + planner_.supportGap;
}

void AutoplayBot::Press(engine::Vec2 screen) {
  engine_.input().FeedDown(screen);
  held_ = true;
  last_ = screen;
}

void AutoplayBot::Release() {
  if (!held_) return;
  engine_.input().FeedUp(last_);
  held_ = false;
}

bool AutoplayBot::NeedsPlan(bool spawned) const {
  if (profile_.size() < 2) return true;
  // The head has reached the plan's next column: the plan's first step is done.
  if (planner_.HeadX() >= planX_ + route_.columnWidth) return true;
  // A new obstacle within the planned stretch.
  if (spawned && track_.newestHazardX() <= planX_ + route_.horizon + 2.0f) return true;
  return false;
}

void AutoplayBot::BeforeFrame() {
  GameManager* gm = GameManager::Instance(engine_);
  const engine::GameObject* ball = gm != nullptr ? gm->player.Get() : nullptr;
  if (ball == nullptr) return;
  // What the bot remembers of the track is in world positions: it follows a shift of the
  // world (and, after a scene load, its undoing) before it looks again.
  if (const float shift = engine_.worldShift().x; shift != seenShift_) {
    const float dx = shift - seenShift_;
    planner_.Shift(dx);
    track_.Shift(dx);
    planX_ += dx;
    catchX_ += dx;
    seenShift_ = shift;
  }

  if (!GameManager::isStart) {
    const UIMain* hud = UIMain::Instance(engine_);
    const engine::GameObject* prompt = hud != nullptr ? hud->readyPanel.Get() : nullptr;
    if (prompt != nullptr && prompt->activeInHierarchy() && !held_) {
      // The prompt starts the run on a held pointer; touch the middle of the drawing area.
      engine::Vec2 screen;
      if (FingerFor(ball->transform().position().xy(), screen)) {
        Press(screen);
        promptTouch_ = true;
      }
    } else if (held_ && !promptTouch_) {
      Release();
    }
    flying_ = false;
    catching_ = false;
    jump_ = {};
    return;
  }
  started_ = true;
  if (promptTouch_) {
    // The touch that started the run; lift it so that the next press begins a stroke.
    promptTouch_ = false;
    Release();
    return;
  }

  BallState state;
  state.position = ball->transform().position().xy();
  if (const auto* body = ball->GetComponent<engine::Rigidbody2D>()) state.velocity = body->velocity();
  engine::Vec2 screen;
  if (flying_) {
    // Off the line's end: catch the ball with a fresh stroke where the plan lands it.
    track_.Update(engine_);
    flightSeconds_ += engine_.time().deltaTime();
    if (state.position.x < catchX_ && flightSeconds_ < kLongestFlight) return;
    flying_ = false;
    catching_ = true;
    profile_.clear();
  }
  if (!held_) {
    if (FingerFor(planner_.BeginStroke(state), screen)) {
      Press(screen);
      ++strokes_;
    }
    return;
  }
  const auto* control = ball->GetComponent<PlayerControl>();
  if (control != nullptr && control->isOnLine) catching_ = false;
  // A ball under its line (it fell past the stroke that was to catch it) is never pushed
  // again by it: begin afresh under the ball.
  if (state.position.y < planner_.LineHeightAt(state.position.x) + planner_.supportGap - kUnderLine) {
    Release();
    catching_ = false;
    profile_.clear();
    return;
  }
  // Steer the ball's height around what lies ahead.
  const bool spawned = track_.Update(engine_);
  if (NeedsPlan(spawned)) {
    const float push = control != nullptr ? control->speed : 0.0f;
    const auto* body = ball->GetComponent<engine::Rigidbody2D>();
    const float friction = body != nullptr ? body->sharedMaterial().friction : 0.0f;
    const float drag = body != nullptr ? body->linearDrag() : 0.0f;
    const float climb = push > 0.0f
                            ? std::min(planner_.maxClimbSlope,
                                       route_.SteepestClimbAbove(kClimbFloorSpeed, push, friction, drag))
                            : planner_.maxClimbSlope;
    const auto things = track_.Between(state.position.x - 2.0f, planner_.HeadX() + route_.horizon);
    route_.clockX = state.position.x;
    // Never above what the finger reaches through this stroke's frame.
    const float reach = ReachableHeight() - kReachMargin;
    route_.maxHeight = std::isnan(reach) ? kMaxHeight : std::min(kMaxHeight, reach);
    profile_ =
        route_.Plan({planner_.HeadX(), planner_.HeadBallHeight(), planner_.HeadSlope(), state.velocity.x,
                     climb, planner_.maxDropSlope, planner_.preferredHeight, push, drag},
                    things, &jump_);
    planX_ = planner_.HeadX();
    planSlope_ = planner_.HeadSlope();
    ++plans_;
  }
  // The head follows a smooth curve through the planned heights.
  const float nextX = state.position.x + planner_.lead;
  if (jump_.planned() && nextX >= planX_ + static_cast<float>(jump_.from) * route_.columnWidth) {
    // The line ends here: lift the finger and let the ball fly off its end.
    catchX_ = planX_ + static_cast<float>(jump_.to) * route_.columnWidth;
    jump_ = {};
    flying_ = true;
    flightSeconds_ = 0.0f;
    ++jumps_;
    Release();
    return;
  }
  if (nextX > planner_.HeadX()) {
    planner_.slope =
        (route_.SmoothHeightAt(profile_, planSlope_, nextX - planX_) - planner_.HeadBallHeight()) /
        (nextX - planner_.HeadX());
  } else {
    planner_.slope = (profile_[1] - profile_[0]) / route_.columnWidth;
  }
  // A stroke catching a flying ball runs no higher than level until the ball is on it: a
  // climb begun under a falling ball would cut through it.
  if (catching_) planner_.slope = std::min(planner_.slope, 0.0f);
  if (FingerFor(planner_.NextPoint(state), screen)) {
    engine_.input().FeedMove(screen);
    last_ = screen;
  }
}

}  // namespace inkroll::autoplay
