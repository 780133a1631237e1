/*
 * Checks that a reference reads as null once its target is gone, instead of dangling. Targets
 * disappear in two ways here: at the end of a frame after Destroy, or together with the engine.
 */
#include <gtest/gtest.h>

#include "platform/engine/core/Engine.h"

namespace {

class Payload : public engine::Component {
 public:
  int value = 42;
};

TEST(Ref, ReadsAsAbsentOnceTheTargetIsDestroyed) {
  engine::Engine e;
  auto& parent = e.CreateObject("Parent");
  auto& child = e.CreateObject("Child", &parent.transform());
  auto& payload = child.AddComponent<Payload>();
  engine::Ref<engine::GameObject> parentRef(parent);
  engine::Ref<engine::GameObject> childRef(child);
  engine::Ref<Payload> payloadRef(payload);
  // Made from another reference and typed as the base class; it must go null with the original.
  engine::Ref<engine::Component> baseRef(payloadRef);

  // Only the parent is named; the child and its component must follow.
  e.Destroy(parent);
  // Destruction is deferred: the frame's remaining code may still use them.
  ASSERT_NE(payloadRef.Get(), nullptr);
  EXPECT_EQ(payloadRef->value, 42);
  EXPECT_TRUE(childRef->isDestroying());

  e.Frame(0.016f);
  EXPECT_EQ(parentRef.Get(), nullptr);
  EXPECT_EQ(childRef.Get(), nullptr);
  EXPECT_EQ(payloadRef.Get(), nullptr);
  EXPECT_EQ(baseRef.Get(), nullptr);
  EXPECT_FALSE(payloadRef);
  EXPECT_TRUE(payloadRef == nullptr);
}

TEST(Ref, OutlivesTheEngineItself) {
  // Declared outside the block so that it is read after the engine has been destroyed.
  engine::Ref<Payload> ref;
  {
    engine::Engine e;
    ref = &e.CreateObject("A").AddComponent<Payload>();
    ASSERT_TRUE(ref);
  }
  EXPECT_EQ(ref.Get(), nullptr);
}

TEST(Ref, EmptyAndNullCompareEqual) {
  engine::Ref<Payload> empty;
  EXPECT_EQ(empty.Get(), nullptr);
  EXPECT_TRUE(empty == nullptr);
  EXPECT_TRUE(empty == engine::Ref<Payload>(nullptr));
}

}  // namespace
