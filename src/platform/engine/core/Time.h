#pragma once

#include <cstdint>

namespace engine {

// The engine's clocks. Read through Engine::time(); the engine advances them.
class Time {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;  // one physics step, seconds of scaled time

  // Seconds of scaled time since the last frame; inside FixedUpdate, the physics step.
  float deltaTime() const { return inFixedStep_ ? kFixedDeltaTime : deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float fixedDeltaTime() const { return kFixedDeltaTime; }
  // Seconds since start, scaled and real. They are summed in double precision: a float sum
  // of 1/60 s frames stops moving at 2^19 s (six days of a game left running, or a long
  // soak), when a frame is less than half the sum's last digit, and runs fast or slow for
  // days before that. Read as a float, they keep a float's resolution (1/16 s after six days).
  float time() const { return static_cast<float>(time_); }
  float unscaledTime() const { return static_cast<float>(unscaledTime_); }
  std::uint64_t frameCount() const { return frameCount_; }

  // 0 stops physics steps and every scaled timer; 1 is real time.
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }

  // Frames per second the app loop aims for; the headless runner uses its own fixed step.
  int targetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

  // A long frame (a hitch, a debugger stop) counts as at most this much time, so the game
  // slows down instead of catching up with a burst of physics steps.
  static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

 private:
  friend class Engine;
  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  double time_ = 0.0;
  double unscaledTime_ = 0.0;
  float timeScale_ = 1.0f;
  double fixedAccumulator_ = 0.0;
  std::uint64_t frameCount_ = 0;
  int targetFrameRate_ = 60;
  bool inFixedStep_ = false;
};

}  // namespace engine
