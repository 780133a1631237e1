#include "autoplay/HumanPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/physics/Rigidbody2D.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/RectTransform.h"
#include "run/GameManager.h"
#include "run/LineDrawer.h"
#include "run/PlayerControl.h"
#include "run/TrailLine.h"
#include "screens/UIMain.h"
#include "world/Obstacle.h"
#include "world/ObstacleManager.h"
#include "world/TurningTip.h"

namespace inkroll::autoplay {
namespace {

constexpr float kLead = 1.6f;               // the finger draws this far ahead of the ball
constexpr float kSupportGap = 0.43f;        // line centre under the ball's centre, resting
constexpr float kStrokeStartBehind = 1.0f;  // a stroke goes down this far behind the ball
constexpr float kDropOnto = 0.05f;          // a fresh road forms this far under the ball
constexpr float kPressInto = 0.03f;         // ... or this far into a ball resting on the grass
constexpr float kPreferredHeight = -0.5f;
constexpr float kClearance = 0.4f;  // kept beyond touching what it sees
constexpr float kDropSlope = 0.4f;
constexpr float kAcrossSeconds = 0.3f;  // a stroke first sweeps level across under the ball
constexpr float kJitterEaseSeconds = 0.25f;
constexpr float kEdgeMargin = 8.0f;     // pixels kept inside the drawing area
constexpr float kReplanSeconds = 0.1f;  // how often the player thinks again
constexpr float kGiveUpReach = 0.3f;    // seconds a road out of reach is tried for
constexpr float kPromptHoldSeconds = 0.12f;
// A ball seen crawling slower than this for kStallSeconds has stalled on its road: a person
// lifts the finger and draws afresh under it.
constexpr float kStallSpeed = 0.4f;
constexpr float kStallSeconds = 0.6f;
constexpr float kMemorySeconds = 1.0f;  // what was seen is kept this long
// The tips' scale: |15 - d| x 0.2, at least 1: a tip of scale 1 is 10 to 20 ahead.
constexpr float kTipNear = 10.0f;
constexpr float kTipFar = 20.0f;
constexpr float kTipCentre = 15.0f;
constexpr float kTipPerScale = 5.0f;
constexpr float kTipSlack = 1.5f;       // how far off a distance read from a tip's size may be
constexpr float kTipBandRadius = 0.6f;  // an announced obstacle, taken as this big
// A turning obstacle's picture grows steadily as it comes; its size is read more roughly.
constexpr float kTurningSlack = 2.5f;
constexpr float kTurningBandRadius = 0.8f;  // a saw, or the disc a windmill's blades sweep
constexpr float kTipHalfHeight = 0.2f;      // how far a warning shows past its obstacle's height
constexpr int kRecentChildren = 80;         // the spawner's children that can still show a tip

// Whether the start prompt waits for the touch that starts the ball.
bool PromptShows(engine::Engine& engine) {
  const UIMain* hud = UIMain::Instance(engine);
  const engine::GameObject* prompt = hud != nullptr ? hud->readyPanel.Get() : nullptr;
  return prompt != nullptr && prompt->activeInHierarchy();
}

}  // namespace

HumanPlayer::HumanPlayer(engine::Engine& engine, std::uint32_t seed, HumanLimits limits)
    : engine_(engine), limits_(limits), random_(seed ^ 0x9e3779b9u) {
  // A hand that is off by up to 1 % of the screen (0.22 units of road) keeps a wider berth.
  route_.margin = kClearance;
}

bool HumanPlayer::FingerFor(engine::Vec2 linePoint, engine::Vec2& screen, bool& reachable) const {
  const LineDrawer* drawer = LineDrawer::Instance(engine_);
  const engine::RectTransform* cell = drawer != nullptr ? drawer->cell.Get() : nullptr;
  engine::Vec2 p;
  if (cell == nullptr || !drawer->ScreenPointFor(linePoint, p)) return false;
  const auto corners = cell->ScreenCorners();
  engine::Vec2 lo = corners[0];
  engine::Vec2 hi = corners[0];
  for (const auto& c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  screen = {std::clamp(p.x, lo.x + kEdgeMargin, hi.x - kEdgeMargin),
            std::clamp(p.y, lo.y + kEdgeMargin, hi.y - kEdgeMargin)};
  reachable = screen.y == p.y;
  return true;
}

float HumanPlayer::VisibleTop(const engine::Camera& camera) const {
  // The top bar covers the view above the drawing area: what lies under it is not seen.
  const LineDrawer* drawer = LineDrawer::Instance(engine_);
  const engine::RectTransform* cell = drawer != nullptr ? drawer->cell.Get() : nullptr;
  const float viewTop = camera.transform().position().y + camera.orthographicSize;
  if (cell == nullptr) return viewTop;
  float top = 0.0f;
  for (const auto& c : cell->ScreenCorners()) top = std::max(top, c.y);
  return std::min(viewTop, camera.ScreenToWorldPoint({0.0f, top, 0.0f}).y);
}

void HumanPlayer::AddTipBands(Percept& percept, float viewRight, float visibleTop) {
  ObstacleManager* spawner = ObstacleManager::Instance(engine_);
  if (spawner == nullptr) return;
  const auto& children = spawner->transform().children();
  const std::size_t from = children.size() > kRecentChildren ? children.size() - kRecentChildren : 0;
  const auto addBand = [&](float y, float nearest, float furthest, float radius) {
    for (float x = std::max(percept.ball.x + nearest, viewRight); x <= percept.ball.x + furthest; x += 1.0f) {
      TrackThing band;
      band.position = {x, y};
      band.radius = radius;
      percept.things.push_back(band);
    }
  };
  for (std::size_t i = from; i < children.size(); ++i) {
    engine::GameObject& obj = children[i]->gameObject();
    // A warning level with something above the drawing area lies under the top bar.
    if (obj.transform().position().y > visibleTop + kTipHalfHeight) continue;
    if (const TurningTip* turning = obj.GetComponent<TurningTip>()) {
      // A turning obstacle's picture: its height, and a size that grows as it comes.
      const engine::Transform* tip = turning->tips.Get();
      if (!turning->isShow || tip == nullptr || !tip->gameObject().activeInHierarchy()) continue;
      const float d = TurningTip::DistanceFor(tip->localScale().x);
      addBand(obj.transform().position().y, d - kTurningSlack, d + kTurningSlack, kTurningBandRadius);
      continue;
    }
    const Obstacle* obstacle = obj.GetComponent<Obstacle>();
    if (obstacle == nullptr || !obj.activeInHierarchy() || !obstacle->isShow) continue;
    const engine::Transform* tip = obstacle->tips.Get();
    if (tip == nullptr || !tip->gameObject().activeInHierarchy()) continue;
    // What the tip shows: the obstacle's height at the right edge, and a size.
    const float scale = tip->localScale().x;
    TipMemory& memory = tips_[&obj];
    if (memory.scale > 0.0f && scale > memory.scale + 1e-4f) memory.growing = true;
    memory.scale = scale;
    float nearest = kTipNear - kTipSlack;
    float furthest = kTipFar + kTipSlack;
    if (scale > 1.0f + 1e-3f) {
      const float d = memory.growing ? kTipCentre - kTipPerScale * scale : kTipCentre + kTipPerScale * scale;
      nearest = d - kTipSlack;
      furthest = d + kTipSlack;
    }
    addBand(obj.transform().position().y, nearest, furthest, kTipBandRadius);
  }
}

HumanPlayer::Percept HumanPlayer::Look() {
  Percept p;
  p.time = engine_.time().time();
  const GameManager* gm = GameManager::Instance(engine_);
  const engine::GameObject* ball = gm != nullptr ? gm->player.Get() : nullptr;
  const engine::Camera* camera = engine::Camera::main(engine_);
  if (ball == nullptr || camera == nullptr) return p;
  p.ball = ball->transform().position().xy();
  if (const auto* body = ball->GetComponent<engine::Rigidbody2D>()) p.velocity = body->velocity();
  const engine::Vec2 eye = camera->transform().position().xy();
  const float halfH = camera->orthographicSize;
  const float halfW = halfH * camera->aspect();
  const float visibleTop = VisibleTop(*camera);
  track_.Update(engine_);
  // Only what is in view: the track beyond the view's right edge is not on screen.
  for (const TrackThing& t : track_.Between(eye.x - halfW, eye.x + halfW)) {
    if (!t.hazard) continue;
    if (std::fabs(t.position.x - eye.x) > halfW + t.radius || t.position.y < eye.y - halfH - t.radius ||
        t.position.y > visibleTop + t.radius)
      continue;
    p.things.push_back(t);
    // A person keeps clear of the whole disc turning blades sweep rather than timing them.
    p.things.back().blades = false;
  }
  AddTipBands(p, eye.x + halfW, visibleTop);
  return p;
}

void HumanPlayer::Plan(const Percept& seen) {
  const GameManager* gm = GameManager::Instance(engine_);
  const engine::GameObject* ball = gm != nullptr ? gm->player.Get() : nullptr;
  const auto* control = ball != nullptr ? ball->GetComponent<PlayerControl>() : nullptr;
  const auto* body = ball != nullptr ? ball->GetComponent<engine::Rigidbody2D>() : nullptr;
  const float push = control != nullptr ? control->speed : 0.0f;
  const float friction = body != nullptr ? body->sharedMaterial().friction : 0.0f;
  climb_ = push > 0.0f ? std::min(0.6f, route_.SteepestClimb(push, friction)) : 0.32f;
  route_.clockX = seen.ball.x;
  profile_ = route_.Plan({headX_, headY_ + kSupportGap, planSlope_, std::max(seen.velocity.x, 1.0f), climb_,
                          kDropSlope, kPreferredHeight, push},
                         seen.things);
  planX_ = headX_;
  planTime_ = seen.time;
}

void HumanPlayer::MoveFinger(engine::Vec2 target, float dt) {
  const float height = static_cast<float>(engine_.screen().height);
  // The hand never lands exactly where it aims: every so often its aim is off afresh, by up
  // to jitterScreens of the screen's height either way, and the finger drifts there smoothly.
  aimAge_ += dt;
  if (aimAge_ >= limits_.jitterSeconds) {
    aimAge_ = 0.0f;
    std::uniform_real_distribution<float> off(-1.0f, 1.0f);
    drift_ = engine::Vec2{off(random_), off(random_)} * (limits_.jitterScreens * height);
  }
  jitter_ = jitter_ + (drift_ - jitter_) * std::min(1.0f, dt / kJitterEaseSeconds);
  const engine::Vec2 want = target + jitter_;
  if (!fingerKnown_) {
    finger_ = want;
    fingerKnown_ = true;
  }
  engine::Vec2 step = (want - finger_) * std::min(1.0f, dt / limits_.fingerEaseSeconds);
  const float most = limits_.fingerScreensPerSecond * height * dt;
  const float length = step.Length();
  if (length > most && length > 0.0f) step = step * (most / length);
  finger_ = finger_ + step;
}

void HumanPlayer::BeforeFrame() {
  GameManager* gm = GameManager::Instance(engine_);
  const engine::GameObject* ball = gm != nullptr ? gm->player.Get() : nullptr;
  if (ball == nullptr) return;
  const float now = engine_.time().time();
  const float dt = std::max(engine_.time().deltaTime(), 1.0f / 60.0f);
  // What the player remembers is in world positions: it follows a shift of the world.
  if (const float shift = engine_.worldShift().x; shift != seenShift_) {
    const float dx = shift - seenShift_;
    track_.Shift(dx);
    for (Percept& p : seen_) {
      p.ball.x += dx;
      for (TrackThing& t : p.things) t.position.x += dx;
    }
    for (engine::Vec2& p : road_) p.x += dx;
    headX_ += dx;
    planX_ += dx;
    seenShift_ = shift;
  }

  if (!GameManager::isStart) {
    if (PromptShows(engine_) && !held_) {
      // The start prompt: a touch in the middle of the screen.
      const engine::Vec2 middle{static_cast<float>(engine_.screen().width) * 0.5f,
                                static_cast<float>(engine_.screen().height) * 0.5f};
      MoveFinger(middle, dt);
      engine_.input().FeedDown(finger_);
      held_ = true;
      promptTouch_ = true;
      strokeStart_ = now;
    } else if (held_ && !promptTouch_) {
      engine_.input().FeedUp(finger_);
      held_ = false;
    }
    return;
  }
  started_ = true;
  if (promptTouch_) {
    if (now - strokeStart_ < kPromptHoldSeconds) return;
    engine_.input().FeedUp(finger_);
    held_ = false;
    promptTouch_ = false;
    strokeStart_ = now - limits_.minSecondsBetweenStrokes;  // the touch was no stroke
  }

  seen_.push_back(Look());
  while (seen_.size() > 2 && seen_[1].time <= now - limits_.reactionSeconds) seen_.pop_front();
  while (!seen_.empty() && seen_.front().time < now - kMemorySeconds) seen_.pop_front();
  if (seen_.empty() || seen_.front().time > now - limits_.reactionSeconds)
    return;  // nothing seen long enough
  const Percept& seen = seen_.front();
  // Where the ball is now, as a person sees it going.
  const engine::Vec2 ballNow = seen.ball + seen.velocity * (now - seen.time);

  const LineDrawer* drawer = LineDrawer::Instance(engine_);
  const TrailLine* line = drawer != nullptr ? drawer->currentLine.Get() : nullptr;
  const bool lineLive = line != nullptr && line->gameObject().activeInHierarchy() && line->pointsCount > 0;

  engine::Vec2 screen;
  bool reachable = true;
  if (!held_) {
    if (now - strokeStart_ < limits_.minSecondsBetweenStrokes) return;
    // Down behind the ball, where the road forms just under it; under a ball resting on the
    // grass, where it cannot drop onto the road, the road forms against it.
    headY_ = std::max(ballNow.y - kSupportGap - kDropOnto, PlayerControl::kMinY - kSupportGap + kPressInto);
    headX_ = ballNow.x - kStrokeStartBehind;
    planSlope_ = 0.0f;
    road_.clear();
    profile_.clear();
    if (!FingerFor({headX_, headY_}, screen, reachable)) return;
    MoveFinger(screen, dt);
    if ((finger_ - screen).Length() > 0.02f * static_cast<float>(engine_.screen().height)) {
      engine_.input().FeedMove(finger_);
      return;  // still on its way there
    }
    engine_.input().FeedDown(finger_);
    held_ = true;
    strokeStart_ = now;
    unreachableFor_ = 0.0f;
    ++strokes_;
    return;
  }

  const float strokeAge = now - strokeStart_;
  if (planTime_ < seen.time - kReplanSeconds + 1e-4f || profile_.size() < 2) Plan(seen);
  // The road the player means to draw: it moves on only as the finger's point moves ahead
  // with the ball, each step toward the plan and no steeper than the ball can follow.
  const float fingerWorldX = ballNow.x + kLead;
  if (fingerWorldX > headX_ + 1e-3f) {
    const float dx = fingerWorldX - headX_;
    float slope = 0.0f;
    if (strokeAge > kAcrossSeconds && profile_.size() >= 2) {
      const float aim =
          route_.SmoothHeightAt(profile_, planSlope_, std::max(0.0f, fingerWorldX - planX_)) - kSupportGap;
      slope = std::clamp((aim - headY_) / dx, -kDropSlope, climb_);
    }
    headY_ = std::max(headY_ + slope * dx, route_.minHeight - kSupportGap);
    headX_ = fingerWorldX;
    road_.push_back({headX_, headY_});
    while (road_.size() > 2 && road_[1].x < headX_ - 1.0f) road_.pop_front();
    // The road's slope over its last unit, which the next plan leaves with.
    planSlope_ = road_.size() >= 2 && headX_ - road_.front().x > 0.2f
                     ? (headY_ - road_.front().y) / (headX_ - road_.front().x)
                     : 0.0f;
  }
  if (!FingerFor({headX_, headY_}, screen, reachable)) return;
  MoveFinger(screen, dt);
  engine_.input().FeedMove(finger_);

  unreachableFor_ = reachable ? 0.0f : unreachableFor_ + dt;
  stalledFor_ = seen.velocity.x < kStallSpeed ? stalledFor_ + dt : 0.0f;
  // A road the finger cannot reach any more, a ball stalled on its road, or a stroke whose
  // line is gone: lift and begin again under the ball.
  const bool lost = !lineLive && strokeAge > limits_.minStrokeSeconds;
  const bool stalled = stalledFor_ > kStallSeconds;
  if ((unreachableFor_ > kGiveUpReach || lost || stalled) && strokeAge >= limits_.minStrokeSeconds) {
    stalledFor_ = 0.0f;
    engine_.input().FeedUp(finger_);
    held_ = false;
  }
}

}  // namespace inkroll::autoplay
