/*
 * Checks when collision and trigger calls arrive, how many arrive and what they carry. Most
 * scenarios put a ContactLog on both objects, step the world a fixed time and then read the logs,
 * so each side's view of a contact can be compared. Ending a contact from outside a step, by
 * deactivating an object or switching off simulation, has to deliver the exit before that call
 * returns. Other tests change or destroy objects from inside a contact call.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

using engine::Vec2;

class ContactDeliveryTest : public PhysicsTest {
 protected:
  // Drops a ball onto a ground box, lets it rest, then flings it away.
  void DropRestAndFling(int restFrames) {
    // The ball's underside starts 0.75 above the ground, a fall of about 0.4 s, so one second
    // covers the landing and leaves time to rest.
    runner.StepSeconds(1.0f);
    runner.Step(restFrames);
    ball->GetComponent<engine::Rigidbody2D>()->AddForce({0.0f, 8.0f}, engine::ForceMode2D::Impulse);
    // With a mass of 1 the impulse gives 8 m/s upward and a flight of about 1.6 s. Stopping after
    // 0.5 s leaves the ball in the air, so no second enter can spoil the counts.
    runner.StepSeconds(0.5f);
  }

  // These members initialise in declaration order after the base fixture: physics is installed
  // before the first collider is created, and both objects exist before their logs are attached.
  engine::GameObject& ground = Box({0.0f, -0.5f}, {10.0f, 1.0f}, "Ground");
  engine::GameObject* ball = &Ball({0.0f, 1.0f});
  ContactLog& ballLog = ball->AddComponent<ContactLog>();
  ContactLog& groundLog = ground.AddComponent<ContactLog>();
};

TEST_F(ContactDeliveryTest, EnterAndExitArriveOnceEachWithStayEveryStepBetween) {
  DropRestAndFling(10);

  for (ContactLog* log : {&ballLog, &groundLog}) {
    const std::string other = log == &ballLog ? "Ground" : "Ball";
    ASSERT_EQ(log->Count("Enter:" + other), 1);
    ASSERT_EQ(log->Count("Exit:" + other), 1);
    const auto& e = log->entries;
    ASSERT_EQ(e.front().text, "Enter:" + other);
    ASSERT_EQ(e.back().text, "Exit:" + other);
    // One stay per step strictly between the two, nothing else.
    for (std::size_t i = 1; i + 1 < e.size(); ++i) {
      EXPECT_EQ(e[i].text, "Stay:" + other);
      EXPECT_EQ(e[i].frame, e[i - 1].frame + 1);
    }
    // The exit comes in the step right after the last stay, leaving no gap and no step with both.
    EXPECT_EQ(e.back().frame, e[e.size() - 2].frame + 1);
    // Enter, exit and at least the ten requested resting steps make twelve.
    EXPECT_GE(e.size(), 12u);
  }
}

TEST_F(ContactDeliveryTest, NormalPointsFromTheOtherColliderTowardTheReceiver) {
  runner.StepSeconds(1.0f);
  ASSERT_FALSE(ballLog.entries.empty());
  EXPECT_NEAR(ballLog.entries.back().normal.y, 1.0f, 1e-4f);
  EXPECT_NEAR(groundLog.entries.back().normal.y, -1.0f, 1e-4f);
  // The ground's top face is at -0.5 + 0.5 = 0, and the contact point should lie on it.
  EXPECT_NEAR(ballLog.entries.back().point.y, 0.0f, 0.01f);
}

TEST_F(ContactDeliveryTest, EnterReportsTheImpactVelocity) {
  engine::Vec2 relative;
  ballLog.onCall = [&](const std::string&, engine::GameObject&) {};
  struct Probe : engine::Component {
    // Points at a local of the test, which outlives the steps in which this component writes to
    // it.
    engine::Vec2* out;
    explicit Probe(engine::Vec2* o) : out(o) {}
    void OnCollisionEnter2D(const engine::Collision2D& c) override { *out = c.relativeVelocity; }
  };
  ball->AddComponent<Probe>(&relative);
  runner.StepSeconds(1.0f);
  // Fell 0.75 m: about 3.8 m/s downward, so the ground rises at the ball at that speed.
  EXPECT_GT(relative.y, 3.0f);
}

TEST_F(ContactDeliveryTest, DeactivatingTheOtherObjectDeliversTheExitAtOnce) {
  runner.StepSeconds(1.0f);
  ASSERT_EQ(ballLog.Count("Enter:Ground"), 1);
  ground.SetActive(false);
  // No step has run since the deactivation, so this exit came from SetActive itself. The check
  // after fifteen more steps guards against a second one.
  EXPECT_EQ(ballLog.Count("Exit:Ground"), 1);
  runner.Step(15);
  EXPECT_EQ(ballLog.Count("Exit:Ground"), 1);
  EXPECT_LT(Pos(*ball).y, 0.0f);  // and it falls, though it was asleep
}

TEST_F(ContactDeliveryTest, BehavioursMayDestroyDeactivateAndMoveInsideCalls) {
  struct Case {
    const char* name;
    std::function<void(engine::GameObject& self, engine::GameObject& other)> act;
  };
  const std::vector<Case> cases = {
      {"destroy other", [this](auto&, auto& other) { engine.Destroy(other); }},
      {"destroy self", [this](auto& self, auto&) { engine.Destroy(self); }},
      {"deactivate self", [](auto& self, auto&) { self.SetActive(false); }},
      {"deactivate other", [](auto&, auto& other) { other.SetActive(false); }},
      {"stop simulating self",
       [](auto& self, auto&) { self.template GetComponent<engine::Rigidbody2D>()->SetSimulated(false); }},
      {"move self",
       [](auto& self, auto&) {
         self.transform().SetPosition({20.0f, 20.0f});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own engine, ground and ball, because the action may destroy or move them.
    // The fixture's own objects live in another engine and take no part.
    engine::Engine e;
    engine::HeadlessRunner r(e, engine::Time::kFixedDeltaTime);
    engine::InstallPhysics(e);
    auto& g = e.CreateObject("Ground");
    g.transform().SetPosition({0.0f, -0.5f});
    g.AddComponent<engine::BoxCollider2D>().SetSize({10.0f, 1.0f});
    auto& groundSeen = g.AddComponent<ContactLog>();
    auto& b = e.CreateObject("Ball");
    b.transform().SetPosition({0.0f, 1.0f});
    b.AddComponent<engine::Rigidbody2D>();
    b.AddComponent<engine::CircleCollider2D>().SetRadius(0.25f);
    auto& log = b.AddComponent<ContactLog>();
    bool acted = false;
    log.onCall = [&](const std::string& hook, engine::GameObject& other) {
      // Acts on the first enter only. The flag is set before acting, so calls that arrive while
      // the action runs cannot start it again.
      if (hook != "Enter" || acted) return;
      acted = true;
      c.act(b, other);
    };
    r.StepSeconds(2.0f);
    EXPECT_TRUE(acted);
    // Whatever happened, each side that heard an enter hears one exit or is still touching.
    for (ContactLog* seen : {&log, &groundSeen}) {
      const int enters = seen->Count("Enter:Ground") + seen->Count("Enter:Ball");
      const int exits = seen->Count("Exit:Ground") + seen->Count("Exit:Ball");
      EXPECT_LE(exits, enters);
      // Together the two limits allow exits to equal enters or trail by one. One enter with no
      // exit is a contact still open; two enters with no exit would mean a lost exit.
      EXPECT_LE(enters, 1 + exits);
    }
  }
}

TEST_F(ContactDeliveryTest, StoppingTheBallEndsItsContactsAndResumingStartsThemAgain) {
  runner.StepSeconds(1.0f);
  auto& rb = *ball->GetComponent<engine::Rigidbody2D>();
  rb.SetSimulated(false);
  EXPECT_EQ(ballLog.Count("Exit:Ground"), 1);
  rb.SetSimulated(true);
  runner.Step(2);
  // The contact ended by SetSimulated(false) counts as finished, so touching the ground again is a
  // new enter, the second in this log.
  EXPECT_EQ(ballLog.Count("Enter:Ground"), 2);
}

class TriggerTest : public PhysicsTest {};

TEST_F(TriggerTest, BallFallingThroughATriggerReportsEnterAndExitOnce) {
  auto& zone = Box({0.0f, 0.0f}, {4.0f, 1.0f}, "Zone", true);
  auto& zoneLog = zone.AddComponent<ContactLog>();
  auto& ball = Ball({0.0f, 2.0f});
  auto& ballLog = ball.AddComponent<ContactLog>();
  runner.StepSeconds(2.0f);

  for (ContactLog* log : {&ballLog, &zoneLog}) {
    const std::string other = log == &ballLog ? "Zone" : "Ball";
    EXPECT_EQ(log->Count("TriggerEnter:" + other), 1);
    EXPECT_EQ(log->Count("TriggerExit:" + other), 1);
    EXPECT_GT(log->Count("TriggerStay:" + other), 0);
    EXPECT_EQ(log->Count("Enter:" + other), 0);
  }
  EXPECT_LT(Pos(ball).y, -2.0f);  // it did not stop
}

TEST_F(TriggerTest, TwoTriggersReportEachOther) {
  // The ball's magnet is a trigger; so is the companion it pulls in.
  auto& ball = Ball({0.0f, 0.0f});
  ball.GetComponent<engine::Rigidbody2D>()->SetGravityScale(0.0f);
  auto& magnet = engine.CreateObject("Magnet", &ball.transform());
  auto& reach = magnet.AddComponent<engine::CircleCollider2D>();
  reach.SetRadius(1.0f);
  reach.SetIsTrigger(true);
  auto& magnetLog = magnet.AddComponent<ContactLog>();
  // The box's left side is at 1.1 - 0.25 = 0.85, inside the magnet's reach of 1 but well clear of
  // the ball's own circle of radius 0.25.
  Box({1.1f, 0.0f}, {0.5f, 0.5f}, "Props", true);
  runner.Step(2);
  EXPECT_EQ(magnetLog.Count("TriggerEnter:Props"), 1);
  // The magnet object has no body of its own, so its collider belongs to the one on its parent.
  EXPECT_EQ(reach.attachedRigidbody(), ball.GetComponent<engine::Rigidbody2D>());
}

}  // namespace
}  // namespace physics_test
