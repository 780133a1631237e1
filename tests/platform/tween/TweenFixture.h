#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/engine/harness/HeadlessRunner.h"
#include "platform/tween/TweenSystem.h"

namespace tween_test {

// An engine with the tween system, stepped at 60 frames per second, and one object to
// animate. `events` collects what callbacks report, `At(name)` tags a report with the
// scaled time at which it ran.
class TweenFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = engine::HeadlessRunner::kDefaultFrameTime;

  engine::Engine engine;
  engine::HeadlessRunner runner{engine};
  tween::TweenSystem& tweens = tween::InstallTweens(engine);
  engine::GameObject& object = engine.CreateObject("Animated");
  engine::Transform& transform = object.transform();
  std::vector<std::string> events;

  // Frames run so far.
  int frame() const { return static_cast<int>(engine.time().frameCount()); }
  std::function<void()> Report(std::string name) {
    return [this, name] { events.push_back(name + "@" + std::to_string(frame())); };
  }
  // The frame, counted from now, on which `seconds` of frame time will have passed.
  static int FramesFor(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }
};

}  // namespace tween_test
