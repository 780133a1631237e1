/*
 * Checks which objects the engine's searches return by component type, by tag and below a parent.
 * Each test mixes active objects with ones a search should pass over, and no frame is run, so the
 * results reflect the state at the moment of the call.
 */
#include <gtest/gtest.h>

#include "platform/engine/core/Engine.h"

namespace {

class Service : public engine::Component {};
// Lets a search for the base type show that it also finds derived components.
class SpecialService : public Service {};

TEST(ObjectQuery, FindObjectsOfTypeListsActiveObjectsInCreationOrder) {
  engine::Engine e;
  auto& a = e.CreateObject("A").AddComponent<Service>();
  auto& hidden = e.CreateObject("Hidden");
  hidden.AddComponent<Service>();
  hidden.SetActive(false);
  auto& b = e.CreateObject("B").AddComponent<Service>();
  auto& special = e.CreateObject("S").AddComponent<SpecialService>();
  auto& doomed = e.CreateObject("Doomed").AddComponent<Service>();
  // Only marked so far, as no frame follows, yet it must already be missing from the lists.
  e.Destroy(doomed.gameObject());

  EXPECT_EQ(e.FindObjectsOfType<Service>(), (std::vector<Service*>{&a, &b, &special}));
  EXPECT_EQ(e.FindObjectsOfType<SpecialService>(), (std::vector<SpecialService*>{&special}));
  // A disabled component on an active object is still listed.
  b.SetEnabled(false);
  EXPECT_EQ(e.FindObjectsOfType<Service>().size(), 3u);
}

TEST(ObjectQuery, FindWithTagSkipsInactiveObjects) {
  engine::Engine e;
  auto& sleeping = e.CreateObject("Ball0");
  sleeping.SetTag("Player");
  // Created first with the same tag, so a search that ignored activity would return this one.
  sleeping.SetActive(false);
  auto& ball = e.CreateObject("Ball1");
  ball.SetTag("Player");
  EXPECT_EQ(e.FindWithTag("Player"), &ball);
  EXPECT_EQ(e.FindWithTag("End"), nullptr);
  EXPECT_EQ(e.FindAllWithTag("Player").size(), 1u);
}

TEST(ObjectQuery, GetComponentInChildrenSkipsInactiveUnlessAsked) {
  engine::Engine e;
  auto& root = e.CreateObject("Root");
  auto& child = e.CreateObject("Child", &root.transform());
  auto& s = child.AddComponent<Service>();
  // The child is switched off, not the root, so the search has to check each object it visits.
  child.SetActive(false);
  EXPECT_EQ(root.GetComponentInChildren<Service>(), nullptr);
  EXPECT_EQ(root.GetComponentInChildren<Service>(true), &s);
  EXPECT_EQ(root.GetComponentsInChildren<Service>(true).size(), 1u);
}

}  // namespace
