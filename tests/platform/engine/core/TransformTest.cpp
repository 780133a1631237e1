/*
 * Checks how local position, rotation and scale combine down a parent chain, and how names and
 * paths find children. Each test builds a small hierarchy in its own engine, sets local values and
 * compares the derived world values within a small tolerance, since they pass through
 * floating-point trigonometry. Angles are in degrees.
 */
#include "platform/engine/core/Transform.h"

#include <gtest/gtest.h>

#include "platform/engine/core/Engine.h"

namespace {

void ExpectNear(engine::Vec3 actual, engine::Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(Transform, ChildFollowsRotatedScaledParent) {
  engine::Engine e;
  auto& parent = e.CreateObject("P");
  parent.transform().SetLocalPosition({10, 0, 0});
  parent.transform().SetLocalRotation(90);
  parent.transform().SetLocalScale({2, 2, 1});
  auto& child = e.CreateObject("C", &parent.transform());
  child.transform().SetLocalPosition({1, 0, 0});
  // Scale applies first, then rotation, then translation: (1, 0) doubles to (2, 0), turns 90
  // degrees to (0, 2) and shifts by the parent's (10, 0) to (10, 2).
  ExpectNear(child.transform().position(), {10, 2, 0});
  EXPECT_NEAR(child.transform().rotation(), 90.0f, 1e-4f);
  ExpectNear(child.transform().lossyScale(), {2, 2, 1});

  parent.transform().SetLocalPosition({0, 0, 0});  // moving the parent moves the child
  ExpectNear(child.transform().position(), {0, 2, 0});
}

TEST(Transform, ReparentKeepsTheWorldPoseByDefault) {
  engine::Engine e;
  auto& a = e.CreateObject("A");
  a.transform().SetLocalPosition({5, 5, 0});
  a.transform().SetLocalRotation(30);
  auto& b = e.CreateObject("B");
  b.transform().SetLocalPosition({-2, 3, 0});
  b.transform().SetLocalRotation(45);
  b.transform().SetLocalScale({0.5f, 0.5f, 1});

  const auto before = a.transform().position();
  a.transform().SetParent(&b.transform());
  ExpectNear(a.transform().position(), before);
  EXPECT_NEAR(a.transform().rotation(), 30.0f, 1e-3f);
  // Under a parent scaled to 0.5 the world scale stays 1 only if the local scale is rewritten to
  // 2; likewise the local rotation has to become 30 - 45 = -15 degrees.
  ExpectNear(a.transform().lossyScale(), {1, 1, 1});

  a.transform().SetParent(nullptr);
  ExpectNear(a.transform().position(), before);
  // With no parent, local and world position are the same thing.
  ExpectNear(a.transform().localPosition(), before);
}

TEST(Transform, WorldAndLocalPointsRoundTrip) {
  engine::Engine e;
  auto& t = e.CreateObject("T").transform();
  t.SetLocalPosition({3, -1, 0});
  t.SetLocalRotation(-60);
  t.SetLocalScale({1.5f, 0.25f, 1});
  const engine::Vec2 p{0.7f, -2.2f};
  // Uneven scale combined with rotation makes the order matter: the inverse has to undo
  // translation, rotation and scale in that sequence.
  const auto back = t.InverseTransformPoint(t.TransformPoint(p));
  EXPECT_NEAR(back.x, p.x, 1e-4f);
  EXPECT_NEAR(back.y, p.y, 1e-4f);
}

TEST(Transform, FindsChildrenByNameAndPathIncludingInactive) {
  engine::Engine e;
  auto& root = e.CreateObject("Ball");
  auto& skin = e.CreateObject("Skin", &root.transform());
  auto& magnet = e.CreateObject("Magnet", &skin.transform());
  magnet.SetActive(false);
  EXPECT_EQ(root.FindChild("Skin"), &skin);
  EXPECT_EQ(root.FindChild("Skin/Magnet"), &magnet);
  EXPECT_EQ(root.FindChild("Magnet"), nullptr);  // not a direct child
  EXPECT_EQ(root.FindChild("Skin/Nothing"), nullptr);
}

TEST(Transform, VersionChangesWhenAnAncestorMoves) {
  engine::Engine e;
  auto& parent = e.CreateObject("P");
  auto& child = e.CreateObject("C", &parent.transform());
  const auto v = child.transform().version();
  parent.transform().SetLocalRotation(10);
  // None of the child's own local values were touched, so the change has to come from the parent.
  // The test asks for a different version, not a larger one.
  EXPECT_NE(child.transform().version(), v);
}

}  // namespace
