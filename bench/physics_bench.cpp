// One physics step of the game's typical world: a ball rolling in a drawn line of 50
// points, with thousands of static obstacles further along the track. The same world is
// stepped through our PhysicsWorld and through Box2D directly; the ratio of the two is
// our overhead (docs/performance.md).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/CircleCollider2D.h"
#include "platform/engine/physics/EdgeCollider2D.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/physics/Rigidbody2D.h"

namespace {

constexpr int kLinePoints = 50;
constexpr float kLineRadius = 0.1f;
constexpr float kBallRadius = 0.25f;
constexpr float kStep = 0.02f;
constexpr int kWarmUpSteps = 100;

// A shallow valley, so the ball keeps rolling to and fro on it.
std::vector<b2Vec2> LinePoints() {
  std::vector<b2Vec2> points;
  for (int i = 0; i < kLinePoints; ++i) {
    const float x = -5.0f + 10.0f * static_cast<float>(i) / (kLinePoints - 1);
    points.push_back({x, 0.05f * x * x});
  }
  return points;
}

b2Vec2 ObstacleAt(int i) {
  return {20.0f + 3.0f * static_cast<float>(i % 2000), -3.0f + 4.0f * static_cast<float>(i / 2000)};
}

// What a ball's behaviour costs us per step: a stay call that looks at the other object.
class StayListener : public engine::Component {
 public:
  int stays = 0;

 protected:
  void OnCollisionStay2D(const engine::Collision2D& c) override { stays += c.contactCount() > 0 ? 1 : 0; }
};

void BM_PhysicsWorldStep(benchmark::State& state) {
  engine::Engine e;
  engine::PhysicsWorld& world = engine::InstallPhysics(e);
  auto& line = e.CreateObject("Line");
  auto& edge = line.AddComponent<engine::EdgeCollider2D>();
  edge.SetEdgeRadius(kLineRadius);
  std::vector<engine::Vec2> points;
  for (const b2Vec2& p : LinePoints()) points.push_back({p.x, p.y});
  edge.SetPoints(points);
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    auto& obstacle = e.CreateObject("Obstacle");
    const b2Vec2 at = ObstacleAt(i);
    obstacle.transform().SetPosition({at.x, at.y});
    obstacle.AddComponent<engine::BoxCollider2D>().SetSize({1.0f, 1.0f});
  }
  auto& ball = e.CreateObject("Ball");
  ball.transform().SetPosition({1.0f, 2.0f});
  auto& rb = ball.AddComponent<engine::Rigidbody2D>();
  rb.SetSleepingAllowed(false);
  ball.AddComponent<engine::CircleCollider2D>().SetRadius(kBallRadius);
  ball.AddComponent<StayListener>();

  for (int i = 0; i < kWarmUpSteps; ++i) world.FixedStep(e, kStep);
  for (auto _ : state) world.FixedStep(e, kStep);
  state.counters["obstacles"] = count;
  state.counters["bodies"] = static_cast<double>(world.bodyCount());
}

// Box2D by hand, in one of two layouts: each obstacle a static body of its own (how the
// world is usually described), or every obstacle a fixture of one shared static body
// (the layout our PhysicsWorld uses, Box2D's fastest for static geometry).
void RawBox2DStep(benchmark::State& state, bool sharedStaticBody) {
  b2World world(b2Vec2(0.0f, -9.81f));
  b2BodyDef lineDef;
  b2Body* lineBody = world.CreateBody(&lineDef);
  // The line as ours lays it, one two-sided segment per pair of points, but without the
  // smoothing of its contacts that keeps a rolling ball from catching on the joints.
  const auto points = LinePoints();
  for (std::size_t i = 1; i < points.size(); ++i) {
    b2EdgeShape edge;
    edge.SetTwoSided(points[i - 1], points[i]);
    edge.m_radius = kLineRadius;
    b2FixtureDef fd;
    fd.shape = &edge;
    fd.friction = 0.4f;
    lineBody->CreateFixture(&fd);
  }
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    b2PolygonShape box;
    b2Body* holder = lineBody;
    if (sharedStaticBody) {
      box.SetAsBox(0.5f, 0.5f, ObstacleAt(i), 0.0f);
    } else {
      b2BodyDef def;
      def.position = ObstacleAt(i);
      holder = world.CreateBody(&def);
      box.SetAsBox(0.5f, 0.5f);
    }
    b2FixtureDef fd;
    fd.shape = &box;
    fd.friction = 0.4f;
    holder->CreateFixture(&fd);
  }
  b2BodyDef ballDef;
  ballDef.type = b2_dynamicBody;
  ballDef.position = {1.0f, 2.0f};
  ballDef.allowSleep = false;
  ballDef.angularDamping = 0.05f;
  b2Body* ball = world.CreateBody(&ballDef);
  b2CircleShape circle;
  circle.m_radius = kBallRadius;
  b2FixtureDef fd;
  fd.shape = &circle;
  fd.density = 1.0f;
  fd.friction = 0.4f;
  ball->CreateFixture(&fd);

  for (int i = 0; i < kWarmUpSteps; ++i) world.Step(kStep, 8, 3);
  for (auto _ : state) world.Step(kStep, 8, 3);
  state.counters["obstacles"] = count;
  state.counters["bodies"] = world.GetBodyCount();
}

void BM_RawBox2DStep(benchmark::State& state) {
  RawBox2DStep(state, false);
}
void BM_RawBox2DSharedBodyStep(benchmark::State& state) {
  RawBox2DStep(state, true);
}

// Repeated: a step is a few microseconds, and the machine is shared.
BENCHMARK(BM_RawBox2DStep)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_RawBox2DSharedBodyStep)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond)->Repetitions(5);
BENCHMARK(BM_PhysicsWorldStep)->Arg(5000)->Arg(20000)->Unit(benchmark::kMicrosecond)->Repetitions(5);

}  // namespace

namespace {

// Building a level's static colliders, a step, and tearing them down, as a scene load does.
void BM_CreateAndDestroyStaticColliders(benchmark::State& state) {
  engine::Engine e;
  engine::InstallPhysics(e);
  const auto count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    std::vector<engine::GameObject*> made;
    for (int i = 0; i < count; ++i) {
      auto& obstacle = e.CreateObject("Obstacle");
      const b2Vec2 at = ObstacleAt(i);
      obstacle.transform().SetPosition({at.x, at.y});
      obstacle.AddComponent<engine::BoxCollider2D>();
      made.push_back(&obstacle);
    }
    // A level plays before it unloads. (Box2D scans its list of shapes moved since the last
    // step for each shape destroyed, so tearing down unstepped shapes would be quadratic.)
    e.Frame(0.02f);
    for (auto* obj : made) e.Destroy(*obj);
    e.ApplyPendingChanges();
  }
  state.counters["colliders"] = count;
}
BENCHMARK(BM_CreateAndDestroyStaticColliders)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
