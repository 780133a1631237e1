#pragma once

#include <gtest/gtest.h>

#include "platform/engine/core/Engine.h"
#include "platform/engine/harness/HeadlessRunner.h"
#include "run/GameManager.h"
#include "scenes/GameServices.h"

namespace world_test {

// An engine with a run controller whose track and progress the test sets, at 50 frames a
// second so that every frame runs exactly one physics step.
class WorldFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    inkroll::scenes::ResetClassWideState();
    gm = &e.CreateObject("GameManager").AddComponent<inkroll::GameManager>();
    runner.Step();
    gm->distance = 100.0f;
    gm->nowDistance = 0.0f;
  }
  void TearDown() override { inkroll::scenes::ResetClassWideState(); }

  engine::Engine e;
  engine::HeadlessRunner runner{e, 0.02f};
  inkroll::GameManager* gm = nullptr;
};

}  // namespace world_test
