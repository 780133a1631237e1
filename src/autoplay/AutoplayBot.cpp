#include "autoplay/AutoplayBot.h"

#include <algorithm>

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
  if (!held_) {
    if (FingerFor(planner_.BeginStroke(state), screen)) {
      Press(screen);
      ++strokes_;
    }
    return;
  }
  // Steer the ball's height around what lies ahead.
  const bool spawned = track_.Update(engine_);
  if (NeedsPlan(spawned)) {
    const auto* control = ball->GetComponent<PlayerControl>();
    const float push = control != nullptr ? control->speed : 0.0f;
    const auto* body = ball->GetComponent<engine::Rigidbody2D>();
    const float friction = body != nullptr ? body->sharedMaterial().friction : 0.0f;
    const float climb = push > 0.0f ? std::min(planner_.maxClimbSlope, route_.SteepestClimb(push, friction))
                                    : planner_.maxClimbSlope;
    const auto things = track_.Between(state.position.x - 2.0f, planner_.HeadX() + route_.horizon);
    route_.clockX = state.position.x;
    profile_ = route_.Plan({planner_.HeadX(), planner_.HeadBallHeight(), planner_.HeadSlope(),
                            state.velocity.x, climb, planner_.maxDropSlope, planner_.preferredHeight, push},
                           things);
    planX_ = planner_.HeadX();
    planSlope_ = planner_.HeadSlope();
    ++plans_;
  }
  // The head follows a smooth curve through the planned heights.
  const float nextX = state.position.x + planner_.lead;
  if (nextX > planner_.HeadX()) {
    planner_.slope =
        (route_.SmoothHeightAt(profile_, planSlope_, nextX - planX_) - planner_.HeadBallHeight()) /
        (nextX - planner_.HeadX());
  } else {
    planner_.slope = (profile_[1] - profile_[0]) / route_.columnWidth;
  }
  if (FingerFor(planner_.NextPoint(state), screen)) {
    engine_.input().FeedMove(screen);
    last_ = screen;
  }
}

}  // namespace inkroll::autoplay
