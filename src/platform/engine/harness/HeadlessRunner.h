#pragma once

#include <functional>
#include <string_view>

#include "platform/engine/core/Engine.h"

namespace engine {

// Drives an Engine without a window or an audio device: fixed frame time, scripted
// pointer input in screen pixels (origin bottom left). Tests, the autoplay bot and the
// benchmarks all play the game through it.
class HeadlessRunner {
 public:
  static constexpr float kDefaultFrameTime = 1.0f / 60.0f;

  explicit HeadlessRunner(Engine& engine, float frameTime = kDefaultFrameTime)
      : engine_(engine), frameTime_(frameTime) {}

  Engine& engine() { return engine_; }
  float frameTime() const { return frameTime_; }

  // Loads a scene at once (as if a frame had just ended); returns false for an unknown name.
  bool LoadScene(std::string_view name);
  void Step(int frames = 1);
  // Steps whole frames until at least `seconds` of frame time have passed.
  void StepSeconds(float seconds);

  void PointerDown(Vec2 screenPixels) { engine_.input().FeedDown(screenPixels); }
  void PointerMove(Vec2 screenPixels) { engine_.input().FeedMove(screenPixels); }
  void PointerUp(Vec2 screenPixels) { engine_.input().FeedUp(screenPixels); }
  // Press on one frame, release on the next: a click as a player makes it.
  void Tap(Vec2 screenPixels);

  // Run around every frame this runner steps (a recording or a replay of the session).
  std::function<void()> beforeFrame;
  std::function<void()> afterFrame;

 private:
  Engine& engine_;
  float frameTime_;
};

}  // namespace engine
