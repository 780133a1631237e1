/*
 * Supplies the shared set-up for the physics tests: a world that advances one physics step per
 * frame, builders for common objects and a component that records contact calls. A test places
 * objects with the builders, adds a ContactLog where it needs one, advances the runner and then
 * reads the entries or positions. Entries are stamped with the frame count, which equals the step
 * count here, so tests can check that calls arrive in consecutive steps.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/harness/HeadlessRunner.h"
#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/CircleCollider2D.h"
#include "platform/engine/physics/Collision2D.h"
#include "platform/engine/physics/EdgeCollider2D.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/physics/PolygonCollider2D.h"
#include "platform/engine/physics/Rigidbody2D.h"

namespace physics_test {

// Writes every contact call it receives as "<Hook>:<other object's name>", with the step
// (the engine's frame count) it arrived in, and can run an action from inside a call.
class ContactLog : public engine::Component {
 public:
  struct Entry {
    std::string text;
    std::uint64_t frame;
    engine::Vec2 normal;  // first contact's normal, when there is one
    engine::Vec2 point;
  };
  std::vector<Entry> entries;
  std::function<void(const std::string& hook, engine::GameObject& other)> onCall;

  // Compares the whole text, so "Enter:Ground" does not count a "TriggerEnter:Ground".
  int Count(const std::string& text) const {
    int n = 0;
    for (const auto& e : entries) n += e.text == text ? 1 : 0;
    return n;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const auto& e : entries) out.push_back(e.text);
    return out;
  }

 protected:
  void OnCollisionEnter2D(const engine::Collision2D& c) override { Note("Enter", c); }
  void OnCollisionStay2D(const engine::Collision2D& c) override { Note("Stay", c); }
  void OnCollisionExit2D(const engine::Collision2D& c) override { Note("Exit", c); }
  void OnTriggerEnter2D(engine::Collider2D& other) override { NoteTrigger("TriggerEnter", other); }
  void OnTriggerStay2D(engine::Collider2D& other) override { NoteTrigger("TriggerStay", other); }
  void OnTriggerExit2D(engine::Collider2D& other) override { NoteTrigger("TriggerExit", other); }

 private:
  void Note(const std::string& hook, const engine::Collision2D& c) {
    Entry e{hook + ":" + c.gameObject().name(), engine().time().frameCount(), {}, {}};
    // A contact call may carry no points, in which case normal and point keep their default
    // values.
    if (c.contactCount() > 0) {
      e.normal = c.GetContact(0).normal;
      e.point = c.GetContact(0).point;
    }
    // The entry is stored before the action runs. If the action ends the contact at once, the
    // nested exit is then logged after its enter and not before it.
    entries.push_back(e);
    if (onCall) onCall(hook, c.gameObject());
  }
  void NoteTrigger(const std::string& hook, engine::Collider2D& other) {
    entries.push_back({hook + ":" + other.gameObject().name(), engine().time().frameCount(), {}, {}});
    if (onCall) onCall(hook, other.gameObject());
  }
};

// An engine with physics whose every frame is exactly one physics step.
class PhysicsTest : public ::testing::Test {
 protected:
  // The initialisers follow the member order below: the engine has to exist before the runner and
  // the physics world are tied to it. Passing the fixed time step as the frame length is what
  // makes one frame one step.
  PhysicsTest() : runner(engine, engine::Time::kFixedDeltaTime), world(engine::InstallPhysics(engine)) {}

  // Makes a dynamic circle; Line and Box add no body, so theirs are static unless a test adds one
  // or parents them to one.
  engine::GameObject& Ball(engine::Vec2 at, float radius = 0.25f) {
    auto& obj = engine.CreateObject("Ball");
    obj.transform().SetPosition(at);
    obj.AddComponent<engine::Rigidbody2D>();
    obj.AddComponent<engine::CircleCollider2D>().SetRadius(radius);
    return obj;
  }

  engine::GameObject& Line(std::vector<engine::Vec2> points, float edgeRadius, std::string name = "Line") {
    auto& obj = engine.CreateObject(std::move(name));
    auto& edge = obj.AddComponent<engine::EdgeCollider2D>();
    edge.SetEdgeRadius(edgeRadius);
    edge.SetPoints(std::move(points));
    return obj;
  }

  engine::GameObject& Box(engine::Vec2 at, engine::Vec2 size, std::string name = "Box",
                          bool trigger = false) {
    auto& obj = engine.CreateObject(std::move(name));
    obj.transform().SetPosition(at);
    auto& box = obj.AddComponent<engine::BoxCollider2D>();
    box.SetSize(size);
    box.SetIsTrigger(trigger);
    return obj;
  }

  // Drops the depth, which physics does not use.
  static engine::Vec2 Pos(engine::GameObject& obj) { return obj.transform().position().xy(); }

  engine::Engine engine;
  engine::HeadlessRunner runner;
  engine::PhysicsWorld& world;
};

}  // namespace physics_test
